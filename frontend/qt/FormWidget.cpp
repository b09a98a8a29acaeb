#include "frontend/qt/FormWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMoveEvent>
#include <QPixmap>
#include <string>

#include "app/Dispatch.h"
#include "app/ListRowChange.h"
#include "app/SessionEnd.h"
#include "app/WindowDescription.h"
#include "frontend/qt/AccessibleRoles.h"
#include "frontend/qt/ControlFont.h"
#include "frontend/qt/DeviceScale.h"
#include "frontend/qt/ErrorStream.h"
#include "frontend/qt/FatalErrorBox.h"
#include "frontend/qt/LinesOverlay.h"
#include "frontend/qt/MessageLanguage.h"
#include "frontend/qt/TodayLabel.h"
#include "frontend/qt/Twips.h"
#include "frontend/qt/Utf8Text.h"
#include "frontend/qt/WindowSystemLoss.h"
// An icon in an image file would have Qt load every image format plugin to find which reads it.
#include "frontend/qt/todays-brimsel.xpm"

namespace qtui {

namespace {

QColor ToColor(app::Rgb rgb)
{
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

void Style(QWidget* widget, const app::ControlDescription& control, int dpi, QPalette::ColorRole text,
           QPalette::ColorRole background)
{
    QPalette palette = widget->palette();
    palette.setColor(text, ToColor(control.Foreground));
    palette.setColor(background, ToColor(control.Background));
    widget->setPalette(palette);
    widget->setFont(ControlFont(control.Font, dpi));
    widget->setGeometry(TwipsToPixels(control.Box, dpi));
}

QLabel* MakeLabel(QWidget* parent, const app::ControlDescription& control, int dpi)
{
    QLabel* label = control.Id == platform::ControlId::Label2 ? new TodayLabel(parent) : new QLabel(parent);
    label->setObjectName(Utf8Text(control.Name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setFocusPolicy(Qt::NoFocus);
    Style(label, control, dpi, QPalette::WindowText, QPalette::Window);
    label->setText(Utf8Text(control.Caption));
    return label;
}

QListWidget* MakeList(QWidget* parent, const app::ControlDescription& control, int dpi)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(Utf8Text(control.Name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setTextElideMode(Qt::ElideNone);
    list->setUniformItemSizes(true);
    list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Style(list, control, dpi, QPalette::Text, QPalette::Base);
    // A list box keeps the colour of its selected row when its window loses the focus.
    QPalette palette = list->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list->setPalette(palette);
    return list;
}

}  // namespace

FormWidget::FormWidget(const platform::Clock& clock, const platform::ProgramDirectory& programDirectory)
    : dpi_(DeviceDpi()), placer_(*this, dpi_), form_(*this, clock, programDirectory)
{
    InstallAccessibleRoles();
    const app::FormDescription& description = app::WindowDescription.Form;
    setWindowTitle(Utf8Text(description.Caption));
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(todays_brimsel_xpm))));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToColor(description.Background));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    // A fixed size with no resize step: every window manager keeps this one client area.
    setFixedSize(placement::TwipsToPixels(description.ClientWidth, dpi_),
                 placement::TwipsToPixels(description.ClientHeight, dpi_));

    // Qt stacks children in the order they are made, the last on top: go from the bottom up.
    const auto& controls = app::WindowDescription.Controls;
    bool linesMade = false;
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        switch (control->Kind) {
        case app::ControlKind::Label: {
            QLabel* label = MakeLabel(this, *control, dpi_);
            labels_[app::LabelIndex(control->Id)] = label;
            if (control->Id == platform::ControlId::Label2) {
                connect(static_cast<TodayLabel*>(label), &TodayLabel::doubleClicked, this,
                        [this] { Dispatch([this] { form_.Label2_DblClick(); }); });
            }
            break;
        }
        case app::ControlKind::Line:
            if (!linesMade)
                new LinesOverlay(this, dpi_);
            linesMade = true;
            break;
        case app::ControlKind::ListBox: list_ = MakeList(this, *control, dpi_); break;
        }
    }
    // A screen reader names the list after the heading that the eye reads above it.
    QLabel* listHeading = labels_[app::LabelIndex(app::WindowDescription.ListHeading)];
    listHeading->setBuddy(list_);
    list_->setAccessibleName(listHeading->text());
}

template <typename Handler>
bool FormWidget::Dispatch(Handler handler)
{
    return app::Dispatch(MessageLanguage, handler, [this](const std::string& message) {
        ForgetWindowSystemLoss();
        ShowFatalErrorBox(isVisible() ? this : nullptr, message);
        QCoreApplication::exit(1);
    });
}

bool FormWidget::Load()
{
    return Dispatch([this] { form_.Form_Load(); });
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    std::int16_t cancel = 0;
    Dispatch([&] { form_.Form_Unload(cancel); });
    if (form_.CloseGoesAhead(cancel))
        event->accept();
    else
        event->ignore();
}

void FormWidget::SetCaption(platform::ControlId label, std::string_view text)
{
    labels_[app::LabelIndex(label)]->setText(Utf8Text(text));
}

void FormWidget::ClearList()
{
    list_->clear();
}

void FormWidget::SetListRow(std::int16_t row, std::string_view text)
{
    if (app::ListRowChange(row, list_->count()) == app::RowChange::Append)
        list_->addItem(Utf8Text(text));
    else
        list_->item(row)->setText(Utf8Text(text));
}

void FormWidget::SelectListRow(std::int16_t row)
{
    list_->setCurrentRow(row);
}

platform::WindowPlace FormWidget::Place() const
{
    return placer_.Place();
}

bool FormWidget::SetTop(float top)
{
    return placer_.SetTop(top);
}

bool FormWidget::SetLeft(float left)
{
    return placer_.SetLeft(left);
}

void FormWidget::BringWithinReach()
{
    placer_.BringWithinReach();
}

void FormWidget::EndSession()
{
    app::EndSession(form_, MessageLanguage, WriteErrorLine);
}

void FormWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    placer_.Moved();
}

}  // namespace qtui
