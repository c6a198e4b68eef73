#pragma once
// The quarterly report: a few short paragraphs on the world economy, the budget, the polls,
// the coming election, internal security and the cabinet, written from the state of the model
// after every turn and after a load. Built and read on the main thread while no job runs.

#include "CReportableItem.h"

#include <memory>
#include <string>
#include <vector>

class SIM_ReportManager
{
  public:
    virtual ~SIM_ReportManager() = default;

    // The six sections in order; each adds at most one paragraph.
    void GenerateReport();
    void AddItem(const std::string& title, const std::string& text, CReportableItem::ITEM_TYPE type);
    // The same as Release: a new game and a load start without a report.
    void Initialise();
    virtual void Release();

    void ReportOnGlobalEconomy();
    void ReportOnBudget();
    void ReportOnPopularity();
    void ReportOnElection();
    void ReportOnSecurity();
    void ReportOnCabinet();

    std::vector<std::unique_ptr<CReportableItem>> Items; // in the order added
};

SIM_ReportManager& SIM_GetReports();
