#pragma once
// The campaign dialog's manifesto tab. Its own issue builds it; until then only the flag that
// the next-turn button reads exists.

class GUI_Elect_ManifestoTab
{
  public:
    // The manifesto is due and not yet viewed; only the campaign content sets it.
    static inline bool BPendingView = false;
};
