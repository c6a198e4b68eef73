/*
 * Shows one mod and carries out the buttons that enable, disable or remove it. SetMod reads the
 * description file, LookOf turns the registry's answer into a Look, and ShowLook applies that to
 * the status, tint and buttons. Enable and Disable act on the single open window through
 * PTheWindow, while Uninstall gets its panel as an argument. After a change the browser is
 * refreshed, so that its list agrees with the panel. SetMod lays out text in DescriptionRect, so
 * Resize should have run before it.
 */
#include "GUI_ModDetails.h"

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GFile.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Mods.h"
#include "GUI_ModsBrowser.h"
#include "GUI_TextContainer.h"
#include "GUI_TextOwner.h"
#include "GUI_TitleBar.h"
#include "IniLoader.h"
#include "LibTextEngine.h"
#include "PlatformUtils.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace
{
// Puts the first component in the lowest byte: {255, 200, 200, 255} becomes 0xFFC8C8FF. Each must
// lie within 0 to 255, or its bits would spill into its neighbours.
unsigned Packed(const int colour[4])
{
    return unsigned(colour[0]) | unsigned(colour[1]) << 8 | unsigned(colour[2]) << 16 | unsigned(colour[3]) << 24;
}

// The path with every link followed and every "." and ".." resolved, as far as it exists;
// empty on an error.
fs::path Resolved(const fs::path& path)
{
    std::error_code ec;
    // This overload reports file system errors through ec instead of throwing, which lets callers
    // treat an empty path as failure.
    fs::path out = fs::weakly_canonical(path, ec);
    return ec ? fs::path() : out;
}

// Compares text only, so both paths must be resolved first. The added "/" keeps "/data/mods2/a"
// from counting as inside "/data/mods", and the size test rules out the outer folder itself.
bool StrictlyInside(const fs::path& inner, const fs::path& outer)
{
    const std::string in = inner.string(), out = outer.string() + "/";
    return in.size() > out.size() && in.compare(0, out.size(), out) == 0;
}
} // namespace

GUI_ModDetails::GUI_ModDetails()
{
    PTheWindow = this;
    AuthorLabel = GTranslation::GetString("MODDETAILS_AUTHOR");
    StatusLabel = GTranslation::GetString("MODDETAILS_STATUS");
    PDescription = AddNewChild<GUI_TextContainer>();
    PDisableButton = new GUI_ButtonText("MOD_DISABLE", Disable, 0);
    // Both switch buttons stay hidden until ShowLook knows which one applies.
    PDisableButton->BVisible = PDisableButton->BEnabled = false;
    AddButton(PDisableButton);
    PEnableButton = new GUI_ButtonText("MOD_ENABLE", Enable, 0);
    PEnableButton->BVisible = PEnableButton->BEnabled = false;
    AddButton(PEnableButton);
    PUninstallButton = AddNewButton<GUI_ButtonText>("MOD_UNINSTALL", Uninstall, reinterpret_cast<unsigned long>(this));
}

GUI_ModDetails::~GUI_ModDetails()
{
    LeaveTheWindow();
}

void GUI_ModDetails::Resize()
{
    const int l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom, cx = (l + r) / 2;
    PUninstallButton->SetPosition(float(cx - BUTTON_GAP - BUTTON_WIDTH), float(b - BUTTON_TOP),
                                  float(cx - BUTTON_GAP), float(b - BUTTON_BOTTOM));
    // These two share one place because ShowLook shows at most one of them. With cx at 300 they
    // span 310 to 510, and the uninstall button 90 to 290.
    for (GUI_ButtonText* button : {PEnableButton, PDisableButton})
        button->SetPosition(float(cx + BUTTON_GAP), float(b - BUTTON_TOP), float(cx + BUTTON_GAP + BUTTON_WIDTH),
                            float(b - BUTTON_BOTTOM));
    DescriptionRect = RECT{l + BOX_SIDE, t + BOX_TOP, r - BOX_SIDE, b - BOX_BOTTOM};
    // A panel no wider than 40 pixels leaves no box, so nothing is laid out; otherwise the kept
    // Description is wrapped again for the new size.
    if (DescriptionRect.left < DescriptionRect.right)
        PDescription->Initialise(Description, DescriptionRect);
    GUI_WindowBase::Resize();
}

GUI_ModDetails::Look GUI_ModDetails::LookOf(const std::string& description, const std::string& name)
{
    Look look;
    // An empty description never reaches the registry: it counts as neither refused nor enabled
    // and so gets the disabled look.
    look.Refusal = description.empty() ? std::string() : APP_GetModSupport().RefusalOf(description);
    // A refused mod's name may be another's: its state is never looked up by it.
    look.BEnabled = look.Refusal.empty() && !description.empty() && APP_GetModSupport().IsEnabled(name);
    if (!look.Refusal.empty())
    {
        look.Status = GTranslation::GetString("MOD_STATUS_REFUSED");
        look.Tint = REFUSED_TINT;
    }
    else
    {
        look.Status = GTranslation::GetString(look.BEnabled ? "MOD_STATUS_ENABLED" : "MOD_STATUS_DISABLED");
        look.Tint = look.BEnabled ? ENABLED_TINT : DISABLED_TINT;
    }
    return look;
}

std::string GUI_ModDetails::ShownTitle(const std::string& description, const std::string& title)
{
    return title.empty() ? BaseName(description) : title;
}

void GUI_ModDetails::SetMod(const std::string& path)
{
    if (path.empty())
    {
        Path = Name = Title = FullName = Author = Description = "";
        PDescription->Initialise("", DescriptionRect);
        // Path is cleared before this call because ShowLook hides both switch buttons when it is
        // empty.
        ShowLook(LookOf("", ""));
        return;
    }
    IniLoader ini;
    ini.LoadSection("config", path);
    Path = path;
    Author = ini.GetValue("author");
    FullName = ShownTitle(path, ini.GetValue("guiname"));
    Description = ini.GetValue("description");
    Name = ini.GetValue("name");
    const Look look = LookOf(Path, Name);
    if (!look.Refusal.empty())
    {
        // A refused mod shows the reason for its refusal in place of its own description.
        Description = GTranslation::GetString("MOD_REFUSED_REASON");
        GTranslation::ReplaceToken(Description, "<REASON>", look.Refusal);
    }
    PDescription->Initialise(Description, DescriptionRect);
    GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
    // Measured in the large font just set; FullName keeps the uncropped title.
    Title = GetTextEngine().GetCroppedString(DescriptionRect.right - DescriptionRect.left, FullName);
    // Showing a mod records nothing: a mod neither enabled nor switched off stays so.
    ShowLook(look);
    // The game's own pack cannot be removed; a package refused for taking its name can.
    const bool pack = APP_GetModSupport().IsDLC(Name) && look.Refusal.empty();
    PUninstallButton->BVisible = PUninstallButton->BEnabled = !pack;
}

void GUI_ModDetails::ShowLook(const Look& look)
{
    Status = look.Status;
    // A switchable mod gets exactly one of the two buttons, the one that changes its present
    // state; a refused mod or an empty panel gets neither.
    const bool switchable = look.Refusal.empty() && !Path.empty();
    PDisableButton->BVisible = PDisableButton->BEnabled = switchable && look.BEnabled;
    PEnableButton->BVisible = PEnableButton->BEnabled = switchable && !look.BEnabled;
    for (int i = 0; i < 4; ++i)
        Colour[i] = look.Tint[i];
}

void GUI_ModDetails::SetEnabled()
{
    GUI_ModDetails* panel = PTheWindow;
    // The refusal is asked for again because EnableMod goes by name alone, and a refused mod may
    // share its name with another.
    if (!panel || !APP_GetModSupport().RefusalOf(panel->Path).empty())
        return;
    APP_GetModSupport().EnableMod(panel->Name);
    // The look is read back from the registry rather than assumed, so the panel shows what the
    // registry really holds after the call.
    panel->ShowLook(LookOf(panel->Path, panel->Name));
    if (GUI_ModsBrowser::PTheWindow)
        GUI_ModsBrowser::PTheWindow->RefreshStatus();
}

void GUI_ModDetails::SetDisabled()
{
    GUI_ModDetails* panel = PTheWindow;
    // The same test as in SetEnabled: without it, a refused mod could switch off another of the
    // same name.
    if (!panel || !APP_GetModSupport().RefusalOf(panel->Path).empty())
        return;
    APP_GetModSupport().DisableMod(panel->Name);
    panel->ShowLook(LookOf(panel->Path, panel->Name));
    if (GUI_ModsBrowser::PTheWindow)
        GUI_ModsBrowser::PTheWindow->RefreshStatus();
}

void GUI_ModDetails::Enable(unsigned long)
{
    if (PTheWindow)
        PTheWindow->SetEnabled();
    // This only marks the visit; GUI_Mods::Deactivate acts on it later, so several switches lead
    // to a single restart.
    GUI_GetMods().BRestartRequired = true;
}

void GUI_ModDetails::Disable(unsigned long)
{
    if (PTheWindow)
        PTheWindow->SetDisabled();
    GUI_GetMods().BRestartRequired = true;
}

std::string GUI_ModDetails::FolderToDelete(const std::string& description, const std::string& path)
{
    const fs::path resources = PlatformUtils::GetResourceDirectory();
    // The mods folder is resolved too, because a link on the way to it would otherwise make the
    // text comparison fail.
    const fs::path mods = Resolved(resources / "data" / "mods");
    fs::path target = path;
    // A relative path counts from the resource folder, not the working directory: "data/mods/a"
    // leads to the folder a, while "data/mods/a/.." resolves to the mods folder itself and is
    // turned down.
    if (target.is_relative())
        target = resources / target;
    const fs::path folder = Resolved(target);
    fs::path descriptionPath = description;
    if (descriptionPath.is_relative())
        descriptionPath = resources / descriptionPath;
    // The parent must equal the mods folder exactly, so a description in "data/mods/a" does not
    // qualify.
    const fs::path descriptionFolder = Resolved(descriptionPath).parent_path();
    std::error_code ec;
    if (mods.empty() || folder.empty() || !StrictlyInside(folder, mods) || !fs::is_directory(folder, ec) ||
        descriptionFolder != mods)
    {
        GetDebug().Debug("Mod not removed: its path [%s] must name a folder inside %s, and its description %s "
                         "must lie there",
                         path.c_str(), mods.string().c_str(), description.c_str());
        return std::string();
    }
    // The resolved path is returned, so the caller deletes the very folder that was checked.
    return folder.string();
}

void GUI_ModDetails::Uninstall(unsigned long argument)
{
    GUI_ModDetails* panel = reinterpret_cast<GUI_ModDetails*>(argument);
    if (!panel)
        return;
    const std::string description = panel->Path;
    IniLoader ini;
    ini.LoadSection("config", description);
    // Read before anything is removed, since the description itself is deleted below; a mod
    // without a "path" is left alone.
    const std::string path = ini.GetValue("path");
    if (path.empty())
        return;
    std::string archive;
    PlatformUtils::ZipSplit(description, archive);
    // When the description lies in an archive, removing that one file removes the mod, and no
    // folder is looked for.
    if (!archive.empty())
        PlatformUtils::RemoveFile(archive);
    else
    {
        // A path turned down here ends the removal before the description or the registry is
        // touched.
        const std::string folder = FolderToDelete(description, path);
        if (folder.empty())
            return;
        // Links inside are removed, never followed.
        GFile::DeleteDirectory(folder);
        PlatformUtils::RemoveFile(description);
    }
    // The registry is refreshed before the browser, so that the list is not rebuilt from the old
    // state.
    APP_GetModSupport().Refresh();
    if (GUI_ModsBrowser::PTheWindow)
        GUI_ModsBrowser::PTheWindow->Refresh();
    GUI_GetMods().BRestartRequired = true;
}

void GUI_ModDetails::Draw()
{
    GUI_TextOwner owner(this);
    GEngine* engine = GEngine::GetEngine();
    // The tint covers the whole panel, so it has to come before everything else.
    engine->FillRect(&Rect, Packed(Colour));
    DrawChildren();
    DrawButtons();
    engine->FillRect(&DescriptionRect, BOX_FILL);
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    const int l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom;
    GUI_TitleBar::DrawTitle(Title, float(l + TEXT_LEFT), float(t + TITLE_TOP), game.ColorBlack, 0,
                            LibTextEngine::ALIGN_LEFT);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddQueueString(AuthorLabel, float(l + TEXT_LEFT), float(t + AUTHOR_TOP), game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(Author, float(r - AUTHOR_RIGHT), float(t + AUTHOR_TOP), game.ColorBlack, float(AUTHOR_WIDTH),
                        LibTextEngine::ALIGN_RIGHT);
    // The status line starts at the box's lower edge, b - 95, which leaves 30 pixels above the
    // buttons at b - 65.
    text.AddQueueString(StatusLabel, float(l + TEXT_LEFT), float(b - BOX_BOTTOM), game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(Status, float(r - STATUS_RIGHT), float(b - BOX_BOTTOM), game.ColorBlack, float(STATUS_WIDTH),
                        LibTextEngine::ALIGN_RIGHT);
    text.ProcessTextQueue(-1);
}
