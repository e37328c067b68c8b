/*
 * Gives the pupil a task to build alone: load() writes the task line, and each click on Command1
 * runs check(), which puts the figure's answer as a verdict into Text3(1).
 */
#include "chapters/constructions/free_construction_page.h"

#include "chapters/common/wide_design.h"

namespace thales::constructions {

// The row is held by reference, so it must outlive the page.
FreeConstructionPage::FreeConstructionPage(const FreeConstructionInstance &instance)
    : Page(chapters::wideDesign(instance.name, instance.caption, instance.figurePlace, instance.controls())),
      instance_(instance)
{
    connect(command1(), &QPushButton::clicked, this, &FreeConstructionPage::check);
}

QWidget *FreeConstructionPage::control(FreeConstructionRole role) const
{
    switch (role) {
    case FreeConstructionRole::Check: return command1();
    case FreeConstructionRole::Verdict: return text3(1);
    }
    return nullptr;
}

void FreeConstructionPage::load() { text3(0)->setText(QString::fromUtf8(instance_.taskLine)); }

void FreeConstructionPage::check()
{
    // The answer is cut to 16 bits first; then 0 means success and anything else, negatives
    // included, failure.
    const auto r = static_cast<qint16>(figure()->executer_test(QString::fromUtf8(instance_.testLine)));
    text3(1)->setText(QString::fromUtf8(r == 0 ? instance_.success : instance_.failure));
}

} // namespace thales::constructions
