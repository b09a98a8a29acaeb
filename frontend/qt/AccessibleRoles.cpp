#include "frontend/qt/AccessibleRoles.h"

#include <QAccessibleWidget>

#include "frontend/qt/FormWidget.h"
#include "frontend/qt/LinesOverlay.h"

namespace qtui {

namespace {

// Lines are drawing, not content: a screen reader passes over them.
class AccessibleLines : public QAccessibleWidget {
public:
    explicit AccessibleLines(QWidget* lines) : QAccessibleWidget(lines, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* AccessibleFor(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<FormWidget*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* lines = dynamic_cast<LinesOverlay*>(object))
        return new AccessibleLines(lines);
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(AccessibleFor);
    installed = true;
}

}  // namespace qtui
