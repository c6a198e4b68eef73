// The cabinet screens on a new game of the game's own content: composed portraits against a
// composition on the processor and the pre-cache on a worker, the posts, the selected post
// with its dismiss and appoint buttons, the list of available ministers, the reshuffle, the
// capital panel, and the disloyal minister's warning and report card.
#include "APP_Options.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Cabinet.h"
#include "GUI_CabinetCapital.h"
#include "GUI_CabinetPost.h"
#include "GUI_CurrentCabinet.h"
#include "GUI_Loyalty.h"
#include "GUI_Minister.h"
#include "GUI_MinisterPortrait.h"
#include "GUI_MinisterWarning.h"
#include "GUI_NextTurn.h"
#include "GUI_PotentialMinister.h"
#include "GUI_PotentialMinisters.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_SelectedMinister.h"
#include "GUI_ValueBar.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "MainScreenSupport.h"
#include "NewGameFixture.h"
#include "OGLRenderTarget.h"
#include "RealTimeSupport.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_IssueManager.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_Names.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_PortraitManager.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Statistics.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <atomic>
#include <filesystem>
#include <cmath>

using namespace uitest;

namespace
{
std::vector<SIM_PolicyGroup*>& Departments()
{
    return SIM_GetPolicyGroupManager().Groups;
}

void Capital(bool on, int points)
{
    APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", on ? 1.0f : 0.0f);
    SIM_GetPoliticalCapital().CurrentPoints = points;
}

// The pixels of a texture's render target, rows from the bottom as OpenGL keeps them.
std::vector<uint8_t> ReadTarget(const std::string& name, int size)
{
    GEngine::ITexture* texture = GEngine::GetEngine()->GetTexture(name);
    if (!texture)
        return {};
    auto* target = static_cast<OGLRenderTarget*>(texture->GetRenderTarget());
    std::vector<uint8_t> rgba(size_t(size) * size * 4);
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target->Framebuffer);
    glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
    target->Release();
    texture->Release();
    return rgba;
}

// One layer of the fixture: a tint and, per pixel, the layer picture's alpha (its colour white).
struct Layer
{
    float R, G, B;
    std::function<float(int x, int y)> Alpha;
};

// The composition the compositor makes, worked out here: the layers blended normally over
// transparent black (alpha too), and added up; the shader's division by the coverage; the
// result blended normally over transparent black into the minister's texture.
std::array<float, 4> Composed(const std::vector<Layer>& layers, int x, int y)
{
    float l[4] = {0, 0, 0, 0}, r[4] = {0, 0, 0, 0};
    for (const Layer& layer : layers)
    {
        const float a = layer.Alpha(x, y);
        const float c[3] = {layer.R, layer.G, layer.B};
        for (int k = 0; k < 3; ++k)
        {
            l[k] = c[k] * a + l[k] * (1 - a);
            r[k] = std::min(1.0f, r[k] + c[k] * a);
        }
        l[3] = a * a + l[3] * (1 - a);
        r[3] = std::min(1.0f, r[3] + a * a);
    }
    const float coverage = std::sqrt(std::clamp(r[3], 0.0f, 1.0f));
    if (coverage < 0.004f)
        return {0, 0, 0, 0};
    std::array<float, 4> out;
    for (int k = 0; k < 3; ++k)
        out[size_t(k)] = std::clamp(l[k] / coverage, 0.0f, 1.0f) * coverage;
    out[3] = coverage * coverage;
    return out;
}

class Cabinet : public NewGameTest
{
  protected:
    explicit Cabinet(int width = 1280, int height = 800) : NewGameTest(width, height) {}
    void TearDown() override
    {
        RenderLocked lock;
        GUI_Cabinet::Close(0);
        GUI_PotentialMinisters* list = GUI_PotentialMinisters::PTheWindow;
        GUI_PotentialMinisters::PTheWindow = nullptr;
        delete list;
        delete GUI_MinisterWarning::PTheWindow;
        GUI_NextTurn::Close();
    }
    GUI_Cabinet* Open()
    {
        {
            RenderLocked lock;
            GUI_Cabinet::Create();
        }
        Ui.StepFrames(40, UIHarness::Frames::Drawn); // past the wipe
        return GUI_Cabinet::PTheWindow;
    }
};
} // namespace

TEST_F(Cabinet, APortraitIsComposedOnceLikeItsLayersAndLeavesTheBlendingAsItWas)
{
    // Three layers of the fixture: solid white pictures with partial alpha, the second covering
    // only the left half of its picture (so that the mirrored face has it on the right).
    const std::string folder = Ui.Home() + "/layers";
    std::filesystem::create_directories(folder);
    std::vector<Layer> layers = {
        {0.8f, 0.2f, 0.2f, [](int, int) { return 0.6f; }},
        {0.2f, 0.8f, 0.2f, [](int x, int) { return x < 128 ? 0.8f : 0.0f; }},
        {0.2f, 0.2f, 0.8f, [](int, int y) { return y < 64 ? 0.0f : 0.5f; }},
    };
    SIM_MinisterPortrait portrait;
    for (size_t i = 0; i < layers.size(); ++i)
    {
        std::vector<uint8_t> rgba(256 * 256 * 4);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
            {
                uint8_t* p = &rgba[(size_t(y) * 256 + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = uint8_t(std::lround(layers[i].Alpha(x, y) * 255));
            }
        const std::string name = "fixture_layer_" + std::to_string(i) + ".png";
        ASSERT_TRUE(UIHarness::WritePicture(folder + "/" + name, 256, 256, rgba));
        const int slot = int(i) * 4 + 1; // jacket, face, glasses: any layers will do
        portrait.Layers[slot] = name;
        portrait.Colours[slot] = LibColor(int(std::lround(layers[i].R * 255)), int(std::lround(layers[i].G * 255)),
                                          int(std::lround(layers[i].B * 255)), 255);
    }
    portrait.BMirrored = true;
    portrait.CachedFilename = "900001.dds";
    std::vector<uint8_t> pixels;
    {
        RenderLocked lock;
        GEngine::GetEngine()->AddBitmapDirectories(folder);
        GUI_MinisterPortrait first;
        first.SetMinister(&portrait);
        EXPECT_TRUE(portrait.BCached);
        pixels = ReadTarget(portrait.CachedFilename, 256);
        // A second widget of the same face composes nothing (a changed tint changes nothing)
        // and shows the same texture.
        portrait.Colours[1] = LibColor(0, 0, 0, 255);
        GUI_MinisterPortrait second;
        second.SetMinister(&portrait);
        EXPECT_EQ(second.PFinalSprite->Texture.GetTexture(), first.PFinalSprite->Texture.GetTexture());
        EXPECT_TRUE(ReadTarget(portrait.CachedFilename, 256) == pixels);
        GLint source = 0, destination = 0;
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        EXPECT_EQ(source, GL_SRC_ALPHA);
        EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
    }
    ASSERT_EQ(pixels.size(), 256u * 256u * 4u);
    int worst = 0, checked = 0;
    for (int y = 4; y < 252; y += 3)
        for (int x = 4; x < 252; x += 3)
        {
            // Away from the layers' own edges, where the filtering blends neighbours.
            if (std::abs(x - 128) < 3 || std::abs(y - 64) < 3)
                continue;
            const std::array<float, 4> expected = Composed(layers, 255 - x, y); // mirrored
            const uint8_t* got = &pixels[(size_t(y) * 256 + x) * 4];
            for (int k = 0; k < 4; ++k)
                worst = std::max(worst, std::abs(int(got[k]) - int(std::lround(expected[size_t(k)] * 255))));
            ++checked;
        }
    EXPECT_GT(checked, 5000);
    EXPECT_LE(worst, 6) << "the composed portrait against the same blending worked out here";
}

TEST_F(Cabinet, ThePreCacheComposesEveryFaceOnTheWorkerWhileFramesDraw)
{
    SIM_MinisterManager& ministers = SIM_GetMinisters();
    {
        RenderLocked lock;
        ministers.RestorePortraits();
    }
    for (const SIM_Minister* minister : ministers.Ministers)
        EXPECT_FALSE(GEngine::GetEngine()->HasTexture(minister->Portrait.CachedFilename));
    // On a thread of its own, as the worker runs it after a new game, while the frames go on.
    static std::atomic<bool> done{false};
    SDL_Thread* worker = SDL_CreateThread(
        [](void*) -> int
        {
            SIM_GetPortraitManager().PreCacheMinisters();
            done = true;
            return 0;
        },
        "PreCache", nullptr);
    ASSERT_NE(worker, nullptr);
    const bool finished = RunUntilInRealTime(Ui, [] { return done.load(); });
    SDL_WaitThread(worker, nullptr);
    ASSERT_TRUE(finished);
    for (const SIM_Minister* minister : ministers.Ministers)
    {
        if (minister->Status >= SIM_Minister::STATUS_DEPARTED)
            continue;
        EXPECT_TRUE(minister->Portrait.BCached) << minister->FullName;
        EXPECT_TRUE(GEngine::GetEngine()->HasTexture(minister->Portrait.CachedFilename)) << minister->FullName;
    }
    EXPECT_TRUE(GUI_MinisterPortrait::All.empty()) << "the compositor went with its run";
    // The faces drawn on the cabinet's cards.
    GUI_Cabinet* window = Open();
    ASSERT_NE(window, nullptr);
    Ui.SaveShot("cabinet");
    const GUI_Minister* card = window->PCurrentCabinet->Posts[0]->PCard;
    const Colour face = Ui.PixelAt((card->Rect.left + card->Rect.right) / 2, card->Rect.top + card->Height * 4 / 10);
    EXPECT_GT(face.R, face.B) << "a face, in a skin colour";
}

TEST_F(Cabinet, DismissingAndAppointingThroughTheListAndTheListAlone)
{
    // Its shots are taken while the wipe to the list runs.
    Ui.BDrawWipeStarts = true;
    Capital(true, 500);
    GUI_Cabinet* window = Open();
    ASSERT_NE(window, nullptr);
    GUI_SelectedMinister* panel = window->PSelectedMinister;
    SIM_PolicyGroup* first = Departments()[0];
    EXPECT_EQ(panel->PGroup, first) << "every post filled: the first is selected";
    SIM_Minister* minister = first->GetMinister();
    ASSERT_NE(minister, nullptr);
    const int cost = minister->GetFireCost();
    EXPECT_EQ(cost, int(minister->GetPoliticalCapital() * SIM_GetSimConfig().Get("COST_FIRE_MINISTER_MULTIPLIER")));
    EXPECT_EQ(GUI_Minister::TooltipFor(minister), minister->FullName + " (" + first->CabinetTitle + ")");

    // The dismiss button: its text by the panel's flag at construction, its state by the
    // option and the points each time a post is shown.
    const std::string withCost = GTranslation::GetString("CABINET_FIRE") + " (" + std::to_string(cost) + " " +
                                 GTranslation::GetString("CABINET_FIRE_CAPITAL") + ")";
    struct Case
    {
        const char* What;
        bool OptionAtOpening, Option;
        int Points;
        std::string Text;
        bool Enabled;
    };
    const Case cases[] = {
        {"enough capital", true, true, cost, withCost, true},
        {"a point short", true, true, cost - 1, withCost, false},
        {"switched off since the window opened", true, false, 0, withCost, true},
        {"switched off", false, false, 0, GTranslation::GetString("CABINET_FIRE"), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        Capital(c.OptionAtOpening, 500);
        {
            RenderLocked lock;
            GUI_Cabinet::Create();
            Capital(c.Option, c.Points);
            GUI_Cabinet::PTheWindow->Refresh();
        }
        const GUI_ButtonText* fire = GUI_Cabinet::PTheWindow->PSelectedMinister->PFireButton;
        EXPECT_EQ(fire->Text, c.Text);
        EXPECT_EQ(fire->BEnabled, c.Enabled);
        EXPECT_TRUE(fire->BVisible);
        EXPECT_FALSE(GUI_Cabinet::PTheWindow->PSelectedMinister->PHireButton->BVisible);
    }

    // Dismissed: the cost paid, one more dismissal this term, the post vacant with its appoint
    // button. A second post is emptied too, to see where the appointment leads.
    Capital(true, 500);
    window = Open();
    panel = window->PSelectedMinister;
    const float fired = SIM_GetStatistics().GetStatistic("MINISTERS_FIRED_PER_TERM");
    Ui.ClickByName(GUI_SelectedMinister::FIRE_NAME);
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, 500 - cost);
    EXPECT_EQ(SIM_GetStatistics().GetStatistic("MINISTERS_FIRED_PER_TERM"), fired + 1);
    EXPECT_EQ(minister->Status, SIM_Minister::STATUS_FIRED);
    EXPECT_EQ(first->GetMinister(), nullptr);
    EXPECT_EQ(panel->PGroup, first);
    EXPECT_EQ(panel->PMinister, nullptr);
    EXPECT_TRUE(panel->PHireButton->BVisible && panel->PHireButton->BEnabled);
    EXPECT_FALSE(panel->PFireButton->BVisible);
    EXPECT_EQ(window->PCurrentCabinet->Posts[0]->CapitalText, "+0");
    SIM_PolicyGroup* later = Departments()[3];
    ASSERT_TRUE(SIM_GetMinisters().FireMinister(later->GetMinister()));

    // The list for the vacant post: its own title, an appoint button on every card, two cards
    // to a row and an odd number of them.
    std::vector<SIM_Minister*> available;
    for (SIM_Minister* m : SIM_GetMinisters().Ministers)
        if (m->Status == SIM_Minister::STATUS_AVAILABLE)
            available.push_back(m);
    if (available.size() % 2 == 0)
    {
        available.back()->Status = SIM_Minister::STATUS_DEPARTED;
        available.pop_back();
    }
    Ui.ClickByName(GUI_SelectedMinister::HIRE_NAME);
    EXPECT_EQ(GUI_Cabinet::PTheWindow, nullptr);
    GUI_PotentialMinisters* list = GUI_PotentialMinisters::PTheWindow;
    ASSERT_NE(list, nullptr);
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    Ui.SaveShot("list");
    EXPECT_EQ(list->PHiringGroup, first);
    std::string title = GTranslation::GetString("NEW_MINISTER_TITLE");
    GTranslation::ReplaceToken(title, "<JOB>", first->GUIName);
    EXPECT_EQ(list->Title, title);
    ASSERT_EQ(list->Cards.size(), available.size());
    for (const GUI_PotentialMinister* card : list->Cards)
        EXPECT_NE(card->PHireButton, nullptr);
    const int rows = int(available.size() + 1) / 2;
    EXPECT_EQ(list->PScrollBar->GetMaxScrollPos(), rows - int(list->PScrollBar->PageSize));
    ASSERT_GT(list->PScrollBar->GetMaxScrollPos(), 0);
    // The wheel moves one row: the third card is placed where the first was.
    const RECT top = list->Cards[0]->Rect;
    Ui.MoveMouse(Centre(top).x, Centre(top).y);
    Ui.Wheel(-1);
    Ui.StepFrames(1);
    EXPECT_EQ(list->PScrollBar->GetScrollPos(), 1);
    EXPECT_EQ(list->Cards[2]->Rect.top, top.top);
    EXPECT_EQ(list->Cards[2]->PParent, list);
    EXPECT_EQ(list->Cards[0]->PParent, nullptr) << "scrolled past: not drawn, not clicked";

    // Appointed: the cabinet opens again on the next vacant post.
    SIM_Minister* chosen = list->Cards[2]->PMinister;
    EXPECT_EQ(GUI_Minister::TooltipFor(chosen), chosen->FullName);
    Ui.Click(Centre(list->Cards[2]->PHireButton->Rect).x, Centre(list->Cards[2]->PHireButton->Rect).y);
    EXPECT_EQ(GUI_PotentialMinisters::PTheWindow, nullptr);
    ASSERT_NE(GUI_Cabinet::PTheWindow, nullptr);
    EXPECT_EQ(first->GetMinister(), chosen);
    EXPECT_EQ(chosen->GetCurrentJob(), first);
    EXPECT_EQ(GUI_Cabinet::PTheWindow->PSelectedMinister->PGroup, later);

    // The list shown from the cabinet's button: its own title, no appoint buttons; closing it
    // opens the cabinet again.
    Ui.StepFrames(40);
    Ui.ClickTextButton("CAB_SHOWPOT");
    list = GUI_PotentialMinisters::PTheWindow;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->PHiringGroup, nullptr);
    EXPECT_EQ(list->Title, GTranslation::GetString("POTENTIAL_MINISTERS"));
    for (const GUI_PotentialMinister* card : list->Cards)
        EXPECT_EQ(card->PHireButton, nullptr);
    Ui.StepFrames(2);
    Ui.ClickByName(GUI_PotentialMinisters::CLOSE_NAME);
    EXPECT_EQ(GUI_PotentialMinisters::PTheWindow, nullptr);
    EXPECT_NE(GUI_Cabinet::PTheWindow, nullptr);
}

TEST_F(Cabinet, PostsReshuffleAndCapitalPanel)
{
    // With vacant posts, the first of them is selected; a vacant post shows "+0" and the
    // picture of an empty post.
    ASSERT_TRUE(SIM_GetMinisters().FireMinister(Departments()[4]->GetMinister()));
    ASSERT_TRUE(SIM_GetMinisters().FireMinister(Departments()[2]->GetMinister()));
    Capital(true, 100);
    GUI_Cabinet* window = Open();
    ASSERT_NE(window, nullptr);
    Ui.SaveShot("vacancies");
    EXPECT_EQ(window->PSelectedMinister->PGroup, Departments()[2]);
    const GUI_CabinetPost* vacant = window->PCurrentCabinet->Posts[2];
    EXPECT_EQ(vacant->CapitalText, "+0");
    const RECT card = vacant->PCard->Rect;
    // The empty post's dashed head, a bluish grey.
    const Colour head = Ui.PixelAt((card.left + card.right) / 2, card.top + (card.bottom - card.top) * 100 / 256);
    EXPECT_TRUE(Near(head, Colour{199, 204, 212}, 24) && head.B > head.R) << head.R << "," << head.G << "," << head.B;
    // Every department's name is whole within its post.
    for (const GUI_CabinetPost* post : window->PCurrentCabinet->Posts)
    {
        EXPECT_EQ(post->NameText, post->PGroup->GUIName);
        GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
        LibTextEngine& text = GetTextEngine();
        const float size = text.Size;
        text.Size = size * GUI_CabinetPost::NAME_SCALE;
        EXPECT_LE(text.GetStringLength(post->NameText), post->Width - 10) << post->NameText;
        text.Size = size;
    }
    // More departments than the strip has room for share it.
    EXPECT_EQ(GUI_CurrentCabinet::PostWidth(933, 7), 128);
    EXPECT_EQ(GUI_CurrentCabinet::PostWidth(933, 9), 100);

    // The reshuffle button: its cost with capital, and only when it can be paid for something.
    const int cost = SIM_MinisterManager::ReshuffleCost();
    ASSERT_EQ(cost, 30);
    const std::string reshuffle = GTranslation::GetString("CABINET_RESHUFFLE");
    const std::string withCost = reshuffle + " (30 " + GTranslation::GetString("CABINET_RESHUFFLE_CAPITAL") + ")";
    struct Case
    {
        const char* What;
        bool Option;
        int Points;
        std::string Text;
        bool Enabled;
    };
    for (const Case& c : {Case{"a point short", true, cost - 1, withCost, false},
                          Case{"exactly the cost", true, cost, withCost, true},
                          Case{"capital switched off", false, 0, reshuffle, true}})
    {
        SCOPED_TRACE(c.What);
        Capital(c.Option, c.Points);
        {
            RenderLocked lock;
            window->Refresh();
        }
        EXPECT_EQ(window->PCurrentCabinet->PReshuffleButton->Text, c.Text);
        EXPECT_EQ(window->PCurrentCabinet->PReshuffleButton->BEnabled, c.Enabled);
    }

    // A reshuffle: every post empty, the notices of the ministers gone, the script's grudge,
    // the cost paid, and the window showing it all.
    SIM_Minister* serving = Departments()[0]->GetMinister();
    ASSERT_NE(serving, nullptr);
    SIM_GetIssueManager().AddIssue(serving, ISSUE_MINISTER);
    Capital(true, 40);
    {
        RenderLocked lock;
        window->Refresh();
    }
    ASSERT_NE(window->PCapital, nullptr);
    EXPECT_EQ(window->PCapital->CurrentValue, "40");
    Ui.Click(Centre(window->PCurrentCabinet->PReshuffleButton->Rect).x,
             Centre(window->PCurrentCabinet->PReshuffleButton->Rect).y);
    for (SIM_PolicyGroup* group : Departments())
        EXPECT_EQ(group->GetMinister(), nullptr) << group->Name;
    EXPECT_EQ(serving->Status, SIM_Minister::STATUS_AVAILABLE);
    for (const auto& issue : SIM_GetIssueManager().Issues)
        EXPECT_NE(issue->Type, ISSUE_MINISTER);
    bool grudge = false;
    for (const SIM_Grudge* g : SIM_GetGrudgeManager().Grudges)
        grudge = grudge || g->GUIName == "Cabinet reshuffle";
    EXPECT_TRUE(grudge) << "the reshuffle script ran";
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, 10);
    ASSERT_EQ(GUI_Cabinet::PTheWindow, window);
    for (const GUI_CabinetPost* post : window->PCurrentCabinet->Posts)
        EXPECT_EQ(post->CapitalText, "+0");
    EXPECT_EQ(window->PCapital->CurrentValue, "10");
    EXPECT_EQ(window->PCapital->PerTurnValue, "0");
    EXPECT_EQ(window->PSelectedMinister->PGroup, Departments()[2]);
    EXPECT_EQ(window->PSelectedMinister->PMinister, nullptr);
    // Nothing left to reshuffle: the button stays off whatever the capital.
    Capital(true, 500);
    {
        RenderLocked lock;
        window->Refresh();
    }
    EXPECT_FALSE(window->PCurrentCabinet->PReshuffleButton->BEnabled);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("reshuffled");
}

TEST_F(Cabinet, TheWarningNamesTheMinisterAndTheLoyaltyCardLeadsToIt)
{
    SIM_PolicyGroup* department = Departments()[1];
    SIM_Minister* minister = department->GetMinister();
    ASSERT_TRUE(minister && minister->PSympathyGroup1 && minister->PSympathyGroup2);
    SIM_VoterType* one = minister->PSympathyGroup1;
    SIM_VoterType* two = minister->PSympathyGroup2;
    auto filled = [&](const char* key, const std::string& job)
    {
        std::string text = GTranslation::GetString(key);
        GTranslation::ReplaceToken(text, "<NAME>", minister->FullName);
        GTranslation::ReplaceToken(text, "<JOB>", job);
        GTranslation::ReplaceToken(text, "<GROUP1>", one->FirstText);
        GTranslation::ReplaceToken(text, "<GROUP2>", two->FirstText);
        return text;
    };
    const float before1 = one->Value, before2 = two->Value;
    struct Case
    {
        float One, Two;
        const char* Key;
    };
    for (const Case& c : {Case{-0.4f, -0.4f, "MINISTER_LOW_LOYALTY_HAPPY"}, Case{0.2f, -0.41f, "MINISTER_LOW_LOYALTY_DIALOG"},
                          Case{-0.41f, 0.5f, "MINISTER_LOW_LOYALTY_DIALOG"}})
    {
        one->Value = c.One;
        two->Value = c.Two;
        const std::string message = GUI_MinisterWarning::MessageFor(minister);
        EXPECT_EQ(message, filled(c.Key, department->CabinetTitle)) << c.One << " " << c.Two;
        EXPECT_EQ(message.find('<'), std::string::npos);
    }
    // Out of office: no post named, shown all the same.
    department->SetMinister(nullptr);
    minister->PCurrentJob = nullptr;
    EXPECT_EQ(GUI_MinisterWarning::MessageFor(minister), filled("MINISTER_LOW_LOYALTY_DIALOG", ""));
    minister->PCurrentJob = department;
    department->SetMinister(minister);

    // Both texts fit the fixed dialog with the longest names the data holds.
    {
        RenderLocked lock;
        GUI_MinisterWarning::Create(minister);
    }
    GUI_MinisterWarning* warning = GUI_MinisterWarning::PTheWindow;
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->Width, 640);
    EXPECT_EQ(warning->Height, 280);
    EXPECT_FLOAT_EQ(warning->PLoyaltyBar->Value, minister->Loyalty);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    auto widest = [&](const std::vector<std::string>& names)
    {
        std::string best;
        for (const std::string& n : names)
            if (text.GetStringLength(n) > text.GetStringLength(best))
                best = n;
        return best;
    };
    const SIM_Names& names = SIM_GetNames();
    std::vector<std::string> forenames = names.MaleForenames;
    forenames.insert(forenames.end(), names.FemaleForenames.begin(), names.FemaleForenames.end());
    std::vector<std::string> titles, notes;
    for (SIM_PolicyGroup* group : Departments())
        titles.push_back(group->CabinetTitle);
    for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
        notes.push_back(group->FirstText);
    const std::string name = widest(forenames) + " " + widest(names.Surnames);
    const std::string note = widest(notes);
    const float room = float(warning->Rect.right - warning->PPortrait->Rect.right - GUI_MinisterWarning::MESSAGE_RIGHT);
    const float height = float(GUI_MinisterWarning::HEIGHT - GUI_MinisterWarning::MESSAGE_TOP) - warning->BorderBottom;
    for (const char* key : {"MINISTER_LOW_LOYALTY_DIALOG", "MINISTER_LOW_LOYALTY_HAPPY"})
    {
        std::string longest = GTranslation::GetString(key);
        GTranslation::ReplaceToken(longest, "<NAME>", name);
        GTranslation::ReplaceToken(longest, "<JOB>", widest(titles));
        GTranslation::ReplaceToken(longest, "<GROUP1>", note);
        GTranslation::ReplaceToken(longest, "<GROUP2>", note);
        EXPECT_LE(text.GetWrappedHeight(longest.c_str(), room), height) << key;
    }

    // Another warning replaces the open one.
    SIM_Minister* other = Departments()[2]->GetMinister();
    {
        RenderLocked lock;
        GUI_MinisterWarning::Create(other);
    }
    int open = 0;
    for (GUI_WindowBase* window : GUI_GetWindowManager().Windows)
        open += dynamic_cast<GUI_MinisterWarning*>(window) != nullptr;
    EXPECT_EQ(open, 1);
    EXPECT_EQ(GUI_MinisterWarning::PTheWindow->PMinister, other);
    {
        RenderLocked lock;
        delete GUI_MinisterWarning::PTheWindow;
    }
    EXPECT_EQ(GUI_MinisterWarning::PTheWindow, nullptr);

    // The report's card of the notice: the minister's face beside its title; a click opens the
    // warning. Both keep their texts inside and apart.
    Ui.RecordLayout();
    one->Value = -0.6f;
    SIM_GetIssueManager().Issues.clear();
    SIM_GetIssueManager().AddIssue(minister, ISSUE_MINISTER);
    {
        RenderLocked lock;
        GUI_NextTurn::Create();
    }
    Ui.StepFrames(40, UIHarness::Frames::Drawn);
    GUI_NextTurn* report = GUI_NextTurn::PTheWindow;
    ASSERT_NE(report, nullptr);
    GUI_Loyalty* card = nullptr;
    for (GUI_NextTurnItem* item : report->Cards)
        card = card ? card : dynamic_cast<GUI_Loyalty*>(item);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->PMinister, minister);
    Ui.SaveShot("loyalty_card");
    Ui.CheckLayout("loyalty_card");
    const RECT face = card->PPortrait->Rect;
    EXPECT_EQ(face.right - face.left, 80);
    const Colour skin = Ui.PixelAt((face.left + face.right) / 2, face.top + 36);
    EXPECT_GT(skin.R, skin.B) << "the minister's face, not the card's light panel";
    Ui.Click((card->Rect.left + card->Rect.right) / 2, card->Rect.bottom - 20);
    ASSERT_NE(GUI_MinisterWarning::PTheWindow, nullptr);
    EXPECT_EQ(GUI_MinisterWarning::PTheWindow->PMinister, minister);
    EXPECT_EQ(GUI_MinisterWarning::PTheWindow->Message, filled("MINISTER_LOW_LOYALTY_DIALOG", department->CabinetTitle));
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    Ui.SaveShot("warning");
    Ui.CheckLayout("warning");
    one->Value = before1;
    two->Value = before2;
}

// On the smallest screen the cabinet fills it: a minister's tooltip, the last post's the
// nearest, leaves the close button clear and stays on the screen.
namespace
{
class SmallCabinet : public Cabinet
{
  protected:
    SmallCabinet() : Cabinet(1024, 768) {}
};
} // namespace

TEST_F(SmallCabinet, AMinistersTooltipLeavesTheCloseButtonClear)
{
    GUI_Cabinet* window = Open();
    ASSERT_NE(window, nullptr);
    Ui.RecordLayout();
    const RECT close = window->PCloseButton->Rect;
    for (const GUI_CabinetPost* post : window->PCurrentCabinet->Posts)
    {
        const RECT card = post->PCard->Rect;
        // The pointer rests on the card's right edge, where a tooltip reaches furthest right.
        Ui.MoveMouse(card.right - 2, (card.top + card.bottom) / 2);
        Ui.StepFrames(GUI_CurrentCabinet::TOOLTIP_DELAY + 30, UIHarness::Frames::Drawn);
        const std::string where = post->PGroup->GUIName + "'s tooltip";
        bool shown = false;
        for (const UIHarness::DrawnText& text : Ui.LastStrings())
        {
            if (text.BoundBy != UIHarness::DrawnText::BoundKind::TooltipPanel)
                continue;
            shown = true;
            RECT common;
            EXPECT_FALSE(IntersectRect(&common, &text.Bound, &close)) << where << " covers the close button";
            EXPECT_TRUE(text.Bound.left >= 0 && text.Bound.right <= 1024 && text.Bound.top >= 0 &&
                        text.Bound.bottom <= 768)
                << where << " leaves the screen";
        }
        EXPECT_TRUE(shown) << where << " did not show";
        Ui.CheckLayout(where);
    }
    Ui.SaveShot("last_tooltip");
}
