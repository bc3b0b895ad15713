#pragma once

#include "core/retitle/testpreview.h"
#include "core/shell/userprompts.h"

namespace tessaro {

// Reports a per-picture step as a percentage, only when it changes, and lets the window system
// catch up after every picture.
class StepProgress {
public:
    StepProgress(TestPreviewPhase phase, int total, UserPrompts& prompts,
                 const TestPreviewProgressFn& report)
        : m_phase(phase)
        , m_total(total)
        , m_prompts(prompts)
        , m_report(report) {
        show(0);
    }

    void done(int count) {
        show(m_total > 0 ? int(qint64(count) * 100 / m_total) : 100);
        m_prompts.yieldToUi();
    }

private:
    void show(int percent) {
        if (percent == m_shown)
            return;
        m_shown = percent;
        if (m_report)
            m_report({m_phase, percent});
    }

    TestPreviewPhase m_phase;
    int m_total;
    UserPrompts& m_prompts;
    const TestPreviewProgressFn& m_report;
    int m_shown = -1;
};

} // namespace tessaro
