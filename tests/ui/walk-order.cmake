# The parts of a walk split over processes: each takes over the game the part before it saved,
# so CTest runs them in order, and a part asked for alone brings the parts before it.
set_tests_properties([=[WinningRun.A1_FromAFirstStartTurnByTurnToTheMiddleOfTheTerm]=]
                     PROPERTIES FIXTURES_SETUP winning_run_mid_term)
set_tests_properties([=[WinningRun.A2_OnToTheEveTheCampaignTheElectionWonAndATurnOfTheSecondTerm]=]
                     PROPERTIES FIXTURES_SETUP winning_run_second_term FIXTURES_REQUIRED winning_run_mid_term)
set_tests_properties([=[WinningRun.A3_SavedUnderATypedNameQuitLoadedBackAsItWasAndPlayedOn]=]
                     PROPERTIES FIXTURES_REQUIRED "winning_run_mid_term;winning_run_second_term")
