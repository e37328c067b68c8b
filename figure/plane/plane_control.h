#pragma once

#include "figure/common/command_menu.h"
#include "figure/common/drag_gesture.h"
#include "figure/common/figure_control.h"
#include "figure/construction/tool_session.h"
#include "figure/model/figure_model.h"
#include "figure/model/view_transform.h"
#include "figure/plane/figure_painter.h"

#include <QPointer>

#include <optional>

class QLabel;
class QLineEdit;
class QShortcut;

namespace thales::figure {

// The plane figure control: draws a plane figure and lets the pupil drag its
// free, unlocked points with the mouse, and build on it with the control's own
// commands (plane_commands.h), as far as the figure's restriction lines leave
// them: from the context menu (right button or the menu key) and, when
// something can be built, from a tool strip along the top edge. A running
// command asks in a line at the bottom what to click next, glows the object it
// would take under the pointer, and stops with Escape.
class PlaneFigureControl final : public FigureControl, private DragGesture::Target
{
    Q_OBJECT
public:
    PlaneFigureControl(Figure figure, QWidget *parent = nullptr);
    ~PlaneFigureControl() override;

    void executer_instruction(const QString &ligne) override;
    double valeur_objet(const QString &nom) const override;
    void fixer_reel_libre(const QString &nom, double valeur) override;
    int executer_test(const QString &ligne) override;
    std::optional<QPointF> positionAffichee(const QString &nom) const override;

    const Figure &figure() const { return figure_; }
    ViewTransform view() const;

    // The own commands, as the pupil sees them.
    const Restrictions &restrictions() const { return restrictions_; }
    CommandStrip *toolStrip() const { return strip_; }
    QMenu *openMenu() const { return menu_; }
    const Command *runningCommand() const;
    QString hint() const;
    // The box where the pupil types a number or the name of a new point, when open.
    QLineEdit *entry() const;
    const Construction &construction() const { return session_.construction(); }
    int highlighted() const { return session_.hovered(); }

    // Starts a command as the menu and the strip do.
    void runCommand(const Command &command);
    // The runnable commands' captions as this figure leaves the commands.
    CommandCaption captionAsLeft() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The drawn, draggable point nearest to `pos` within the hit distance.
    int draggableAt(QPointF pos) const override;
    QPointF drawnAt(int point) const override;
    bool moveTo(int point, QPointF place, const QRectF *within) override;
    double hitDistance() const;
    // After each change of the figure: the frame is laid out again once the
    // current event is handled, and only where it changed is drawn again.
    void figureChanged();
    void layOut();

    bool canRun(const Command &command) const;
    // After each step of the tool session: the prompt line, the entry for a
    // number or a new point's name, the strip and the glow.
    void showSession();
    void say(const QString &text);
    void entryDone();
    // The text of the name box while it is open, else nothing.
    QString typedName() const;
    void changed();
    void placeWidgets();
    void openMenuAt(QPoint global);
    void escapePressed();

    Figure figure_;
    FigureFrame frame_;                    // what the control shows, or is about to show
    std::optional<NameMeasures> measures_; // in the control's font
    bool frameStale_ = true;               // the figure changed since frame_ was laid out
    bool layoutPosted_ = false;
    Restrictions restrictions_;
    ToolSession session_{figure_, restrictions_};
    DragGesture drag_{*this, *this};

    // What the entry holds now: the number of operand `entryOperand_`, or the
    // name of the new point `entryPoint_`.
    enum class EntryFor { Nothing, Number, Name } entryFor_ = EntryFor::Nothing;
    int entryOperand_ = -1;
    int entryPoint_ = -1;
    CommandStrip *strip_ = nullptr;
    QLabel *hint_ = nullptr;
    QLineEdit *entry_ = nullptr;
    QShortcut *escape_ = nullptr;
    QPointer<QMenu> menu_;
};

} // namespace thales::figure
