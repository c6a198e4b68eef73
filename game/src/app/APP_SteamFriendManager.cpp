#include "APP_SteamFriendManager.h"

APP_SteamFriendManager& APP_GetSteamFriends()
{
    static APP_SteamFriendManager friends;
    return friends;
}
