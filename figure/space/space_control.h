#pragma once

#include "figure/common/drag_gesture.h"
#include "figure/common/figure_control.h"
#include "figure/model/command_tree.h"
#include "figure/space_model/space_commands.h"
#include "figure/space_model/space_model.h"
#include "figure/space_model/space_view.h"

#include <QTimer>

#include <memory>

class QLabel;
namespace thales::figure {
class CommandStrip;
}
class QMenu;

namespace thales::figure {

// The space figure control: draws a space figure seen from the view its text
// stores, with the hidden parts dotted, and lets the pupil
//  - turn the view by dragging the mouse anywhere but on a free point: a
//    move to the right turns the front of the figure to the right, a move
//    down turns it downwards, 0.4 degree per pixel, about the middle of the
//    free points as loaded, which stays at the middle of the control;
//  - move a free point by dragging it: it moves in the plane parallel to the
//    screen through the point, and stays within 4.6 Uxyz of the middle, so
//    that every view still shows it; the figure follows;
//  - turn the view to the text's front plane ("Plan de face par défaut: BCD
//    en 10 étapes") with the key F: in that many steps of 40 ms, by the
//    smallest turn, until the outer side of that face of the solid faces the
//    pupil;
//  - use the control's own commands (space_commands.h) from its context menu,
//    all but those the figure's "Options interdites" lines forbid. A command
//    that needs points or an object waits for the pupil's clicks on them
//    (a click elsewhere still turns the view; Escape gives up); its caption
//    stands at the bottom of the control meanwhile. When the figure allows
//    commands that change it, a strip of them runs along the top edge too.
class SpaceFigureControl final : public FigureControl, private DragGesture::Target
{
    Q_OBJECT
public:
    SpaceFigureControl(Figure figure, QWidget *parent = nullptr);

    void executer_instruction(const QString &ligne) override;
    double valeur_objet(const QString &nom) const override;
    void fixer_reel_libre(const QString &nom, double valeur) override;
    int executer_test(const QString &ligne) override;
    std::optional<QPointF> positionAffichee(const QString &nom) const override;

    const Figure &figure() const { return space_.definitions(); }
    const SpaceFigure &space() const { return space_; }
    Projection projection() const;

    // Starts the animated turn to the front plane; false when the figure has
    // no face through the three points it names.
    bool turnToFrontPlane();
    bool turning() const { return turnTimer_.isActive(); }
    int turnStepsTaken() const { return turnStepsDone_; }
    // The outer normal of the front plane's face, in the frame Rxyz.
    std::optional<Point3> frontPlaneNormal() const;

    // The context menu of the commands the figure allows.
    std::unique_ptr<QMenu> commandMenu();
    void runCommand(SpaceAction action);
    SpaceAction waitingCommand() const { return waiting_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The drawn point nearest to `pos` within a few pixels (a movable one
    // only, when asked); -1 when there is none.
    int pointAt(QPointF pos, bool movableOnly) const;
    void turnStep();
    // The drag: a free point moves in the plane parallel to the screen, the
    // view turns about the middle.
    int draggableAt(QPointF pos) const override { return pointAt(pos, true); }
    QPointF drawnAt(int point) const override;
    void take(int point, QPointF from) override;
    bool moveTo(int point, QPointF place, const QRectF *within) override;
    bool turnsView() const override { return true; }
    void turnBy(QPointF step) override;
    // The drawn point nearest to `pos`, or else the drawn line, segment or
    // solid, within a few pixels; -1 when there is none.
    int objectAt(QPointF pos, bool pointsOnly) const;
    double hitDistance() const;
    // A click while a command waits: true when it took the object there.
    bool pick(QPointF pos);
    void build(const std::vector<int> &points);
    void restyle(int object);
    void undo();

    // What the pupil changed, for "Annuler": an object built (taken back by
    // removing it) or an object whose style changed (given back).
    struct Step
    {
        int object = -1;
        bool built = false;
        Style before;
    };

    SpaceFigure space_;
    Rotation rotation_;
    Point3 centre_;

    DragGesture drag_{*this, *this};
    Point3 moveStart_; // where the moved point stood when pressed
    QPointF moveFrom_; // where it was drawn then

    Restrictions restrictions_;
    SpaceAction waiting_ = SpaceAction::None;
    std::vector<int> picked_;
    std::vector<Step> steps_;
    CommandStrip *strip_ = nullptr;
    QLabel *hint_ = nullptr;
    void showWaiting();

    QTimer turnTimer_;
    Rotation turnFrom_;
    Turn turn_;
    int turnStepsDone_ = 0;
};

} // namespace thales::figure
