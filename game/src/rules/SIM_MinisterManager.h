#pragma once
// Every minister of the game: the pool from which the cabinet is filled, including those in
// office and those who have left. Makes the pool and the first cabinet of a new game, runs the
// ministers' turn, lets at most one minister resign per turn, keeps enough candidates and
// slowly renews the pool.

#include <cstdint>
#include <string>
#include <vector>

class SIM_Grudge;
class SIM_Minister;
class SIM_PolicyGroup;

class SIM_MinisterManager
{
  public:
    static constexpr int INITIAL_MINISTERS = 20;

    virtual ~SIM_MinisterManager() = default;

    // A new game's pool of twenty and its first cabinet.
    void Initialise();
    // Each department in turn takes the best-suited available minister.
    void AssignInitialCabinet();
    // The available minister most suited to the post, the first of equals; null when none is
    // available.
    SIM_Minister* GetMostSuitableAvailable(const SIM_PolicyGroup* group) const;
    void NextTurn();
    // Queues a resignation, unless one happened in the last two turns.
    void PotentiallyResign(SIM_Minister* minister);
    // One queued minister, drawn at random, resigns; the other requests are dropped.
    void HandleResignations();
    void GenerateNewMinister();
    // As many new candidates as there are vacant posts beyond the available ministers.
    void EnsureSufficientMinisters();
    // A random available minister leaves the pool (it stays in the list, departed).
    void DestroyRandomMinister();
    int GetAvailableMinisters() const;
    void ElectionWin();

    // The player's three cabinet actions, called alike by the cabinet screens, simrun and the
    // tests. Each checks what it needs first and, refused, changes nothing and answers false.
    // An available minister takes a vacant post; hiring costs nothing.
    bool HireMinister(SIM_Minister* minister, SIM_PolicyGroup* group);
    // A minister in office is dismissed: the fire cost is paid first, then the minister goes,
    // then the term's count of dismissals grows. Refused when the capital does not cover it.
    bool FireMinister(SIM_Minister* minister);
    // Every post emptied at once, the notices of ministers now out of office pruned, the
    // reshuffle script run and its cost paid. Refused when the capital does not cover it, and
    // while no post is filled (there would be nothing to reshuffle, only a price to pay).
    bool ReshuffleCabinet();
    // Whether ReshuffleCabinet would go ahead: a post filled and the capital to pay for it.
    static bool CanReshuffle();
    // "CABINET_RESHUFFLE_COST", cut toward zero.
    static int ReshuffleCost();

    // Called by the minister's constructor and destructor.
    void AddMinister(SIM_Minister* minister);
    void RemoveMinister(SIM_Minister* minister);
    // The first minister of the pool with exactly that full name; null when none.
    SIM_Minister* GetMinisterByFullName(const std::string& name) const;
    bool IsMinisterialGrudge(const SIM_Grudge* grudge) const;

    // Both delete every minister and empty the resignation queue; the counters stay.
    void PreLoad();
    void Release();
    void PostLoad();
    // After the rendering device was rebuilt: every portrait is composed again when shown.
    void RestorePortraits();

    std::vector<SIM_Minister*> Ministers; // the pool, in creation order; owned
    int32_t SpawnCounter = 0;             // saved as "spawn"
    std::vector<SIM_Minister*> ResignationQueue;
    int32_t TurnsSinceResignation = 0; // saved as "turnssinceresignation"
    int32_t ChurnCounter = 0;          // saved as "churn"
};

SIM_MinisterManager& SIM_GetMinisters();
