#include "app/Form1.h"

#include "app/LoadView.h"
#include "placement/SavePosition.h"

namespace app {

Form1::Form1(platform::FormWindow& window, const platform::Clock& clock,
             const platform::ProgramDirectory& programDirectory)
    : window_(window), clock_(clock), programDirectory_(programDirectory)
{
}

template <typename Steps>
void Form1::Run(Steps steps)
{
    if (failed_)
        return;
    try {
        steps();
    } catch (...) {
        failed_ = true;
        throw;
    }
}

void Form1::Form_Load()
{
    Run([this] { applied_ = LoadView(window_, clock_, programDirectory_, ScheduleEntries); });
}

void Form1::Form_Unload(std::int16_t& Cancel)
{
    Run([&] {
        placement::SavePosition(window_, programDirectory_, applied_);
        Cancel = 0;
    });
}

void Form1::Label2_DblClick()
{
    Run([this] {
        placement::SavePosition(window_, programDirectory_, applied_);
        Form_Load();
    });
}

}  // namespace app
