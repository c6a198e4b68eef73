#pragma once
// The friends-list provider of the compass's friends view. The game carries no friends
// service: the list stays empty and its change mark is never set.

#include <string>
#include <vector>

struct APP_SteamFriend
{
    std::string PictureFile; // texture file name
    std::string Name;
    float Socialism = 0;  // 0..1
    float Liberalism = 0; // 0..1
    bool BKnown = false;  // the two values are known
};

class APP_SteamFriendManager
{
  public:
    std::vector<APP_SteamFriend> Friends;
    bool BChanged = false;
};

APP_SteamFriendManager& APP_GetSteamFriends();
