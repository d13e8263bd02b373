#pragma once

#include "core/BaseWidget.h"
#include "gui/ui/src/Middleware/controls/TemporaryPageWidget.h"
#include "gui/ui/src/Quorvel/ProportionalResizePolicy.h"
#include "platform/application/Enums.h"
#include "platform/application/Plane.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tovren::test {

// Small views for page tests, registered in the view factory under ids that name no library view
// (and, for the restricted one, under an id that needs a higher level to be placed).
class TestViews
{
public:
    enum Ids {
        MENU_VIEW = 13,
        PLAIN_VIEW = 17,
        TEMPORARY_PAGE = 20,
        FIXED_POSITION_VIEW = 21,
        REENTRANT_VIEW = 22,
        RESTRICTED_VIEW = 27
    };

    TestViews() = delete;
    // Registers every test view; safe to call often.
    static void registerAll();
};

// A view that can own the soft-key bar: fills keys 0 to 5 with its text option when it gets the bar, records
// the keys it hears, and carries one stored option of every value type a page must keep.
class MenuTestView : public tovren::Quorvel::BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QString tovrenPropertyText MEMBER m_text)
    Q_PROPERTY(bool tovrenPropertyFlag MEMBER m_flag)
    Q_PROPERTY(int tovrenPropertyCount MEMBER m_count)
    Q_PROPERTY(quint64 tovrenPropertyBig MEMBER m_big)
    Q_PROPERTY(double tovrenPropertyRatio MEMBER m_ratio)
    Q_PROPERTY(QPoint tovrenPropertyPoint MEMBER m_point)
    Q_PROPERTY(QRect tovrenPropertyRect MEMBER m_rect)
    Q_PROPERTY(QColor tovrenPropertyColour MEMBER m_colour)
    Q_PROPERTY(QFont tovrenPropertyFont MEMBER m_font)
    Q_PROPERTY(QByteArray tovrenPropertyBytes MEMBER m_bytes)
    Q_PROPERTY(QStringList tovrenPropertyList MEMBER m_list)
    Q_PROPERTY(tovren::Application::Plane tovrenPropertyPlane MEMBER m_plane)
    Q_PROPERTY(tovren::Application::Enums::MonitoringModule tovrenPropertyMonitoringModule MEMBER m_module)
    Q_PROPERTY(QString notStoredText MEMBER m_notStored)

public:
    MenuTestView(tovren::Quorvel::GuiController* controller, QWidget* parent);

    int getTovrenViewType() const override { return TestViews::MENU_VIEW; }
    int getTovrenViewProtocol() const override { return protocols; }
    quint64 getTovrenCommunication() const override { return m_deviceId; }
    void setTovrenCommunication(quint64 deviceId) override { m_deviceId = deviceId; }
    bool getTovrenMenuAvailable() const override { return true; }
    QSize sizeHint() const override { return QSize(120, 60); }

    void setButtonBarMenu(tovren::Quorvel::menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int index, MenuAction action) override;
    void onButtonMenuReleased(int index, MenuAction action) override;
    bool nextButtonBarCallbackAboutToInstall() override { return lendsBar; }

    // The texts the view writes on keys 0 to 5.
    static QString keyText(const QString& text, int index);

    bool lendsBar = true;
    // The protocols a bound device must support; none unless a test asks.
    int protocols = 0;
    int barsReceived = 0;
    QList<QPair<int, int>> pressed;

protected:
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }

private:
    quint64 m_deviceId = 0;
    QString m_text = QStringLiteral("initial");
    bool m_flag = false;
    int m_count = -3;
    quint64 m_big = 7;
    double m_ratio = 0.5;
    QPoint m_point = QPoint(1, 2);
    QRect m_rect = QRect(1, 2, 3, 4);
    QColor m_colour = Qt::green;
    QFont m_font;
    QByteArray m_bytes = QByteArrayLiteral("ab");
    QStringList m_list = {QStringLiteral("x")};
    tovren::Application::Plane m_plane = tovren::Application::Plane::Plane2;
    tovren::Application::Enums::MonitoringModule m_module = tovren::Application::Enums::MonitoringModule1;
    QString m_notStored = QStringLiteral("kept");
};

// The same view under an id that needs a higher access level to be placed.
class RestrictedTestView : public MenuTestView
{
public:
    using MenuTestView::MenuTestView;
    int getTovrenViewType() const override { return TestViews::RESTRICTED_VIEW; }
};

// A view that cannot own the soft-key bar, with a minimum size above the page's smallest view.
class PlainTestView : public tovren::Quorvel::BaseWidget
{
    Q_OBJECT

public:
    PlainTestView(tovren::Quorvel::GuiController* controller, QWidget* parent);

    int getTovrenViewType() const override { return TestViews::PLAIN_VIEW; }
    int getTovrenViewProtocol() const override { return 0; }
    void setTovrenCommunication(quint64) override {}
    QSize sizeHint() const override { return QSize(90, 40); }

    static QSize minimum() { return QSize(80, 30); }

protected:
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }
};

// A view that places itself at its own point when it is dropped and that can be docked, as the
// device selection bar does; it records what the page tells it about docking.
class FixedPositionTestView : public tovren::Quorvel::BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QPoint leftTopPosition MEMBER m_leftTop)

public:
    FixedPositionTestView(tovren::Quorvel::GuiController* controller, QWidget* parent);

    int getTovrenViewType() const override { return TestViews::FIXED_POSITION_VIEW; }
    int getTovrenViewProtocol() const override { return 0; }
    void setTovrenCommunication(quint64) override {}
    bool hasFixPosition() const override { return true; }
    bool isDocked() const override { return docked; }
    void handleDocking(QPoint position, bool docking) override { dockings.append(qMakePair(position, docking)); }
    QSize sizeHint() const override { return QSize(100, 30); }

    static QPoint leftTop() { return QPoint(33, 44); }

    bool docked = false;
    QList<QPair<QPoint, bool>> dockings;

protected:
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }

private:
    QPoint m_leftTop = leftTop();
};

// A view that uses its page from inside the page's own calls: reading its stored option asks the page
// about its views, and finishing a load saves the page and places another view.
class ReentrantTestView : public tovren::Quorvel::BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(int tovrenPropertyProbe READ probe WRITE setProbe)

public:
    ReentrantTestView(tovren::Quorvel::GuiController* controller, QWidget* parent);

    int getTovrenViewType() const override { return TestViews::REENTRANT_VIEW; }
    int getTovrenViewProtocol() const override { return 0; }
    void setTovrenCommunication(quint64) override {}
    void finalizeLoad(FinalizeMode mode, const QIcon* icon = nullptr) override;

    int probe() const;
    void setProbe(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }
};

// A temporary page whose context, incorporation and answer to its owner are chosen by the test; it can
// leave by itself when its page is left.
class TestTemporaryPage : public tovren::Quorvel::controls::TemporaryPageWidget
{
    Q_OBJECT

public:
    // What pages built through the factory get.
    static DisplayContext nextContext;
    static Incorporation nextIncorporation;
    static bool acceptOwner;
    // Whether the page was still alive right after it removed itself from inside its own slot.
    static int aliveAfterSelfRemoval;

    TestTemporaryPage(tovren::Quorvel::GuiController* controller, QWidget* parent);
    TestTemporaryPage(tovren::Quorvel::GuiController* controller, QWidget* parent, DisplayContext context,
                      Incorporation incorporation);

    int getTovrenViewType() const override { return TestViews::TEMPORARY_PAGE; }
    int getTovrenViewProtocol() const override { return 0; }
    void setTovrenCommunication(quint64) override {}
    bool getTovrenMenuAvailable() const override { return true; }
    QSize sizeHint() const override { return QSize(300, 200); }
    QSize minimumSizeHint() const override { return QSize(100, 50); }

    BaseWidget* temporaryPageOwner() override { return m_pOwner; }
    bool setTemporaryPageOwner(BaseWidget* owner) override;
    void temporaryPageImplemented() override { ++implemented; }
    void setButtonBarMenu(tovren::Quorvel::menu::IButtonBar* bar) override;

    int implemented = 0;
    int barsReceived = 0;

public slots:
    // Removes the page from its page, as the library's temporary pages do when they are left.
    void leave();

protected:
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }

private:
    BaseWidget* m_pOwner = nullptr;
};

// A view for edit-mode tests, built directly (not through the factory) under the plain view's id: it
// refuses the grabs it is told to, and records the presses and context-menu requests it receives and
// what it is told about docking.
class EditTestView : public tovren::Quorvel::BaseWidget
{
    Q_OBJECT

public:
    EditTestView(tovren::Quorvel::GuiController* controller, QWidget* parent);

    int getTovrenViewType() const override { return TestViews::PLAIN_VIEW; }
    int getTovrenViewProtocol() const override { return protocol; }
    quint64 getTovrenCommunication() const override { return m_deviceId; }
    void setTovrenCommunication(quint64 deviceId) override { m_deviceId = deviceId; }
    bool moveOperationPossible(MousePositions position) const override { return !refused.contains(position); }
    void handleDocking(QPoint position, bool docking) override { dockings.append(qMakePair(position, docking)); }
    QSize sizeHint() const override { return QSize(120, 60); }

    // The grabs moveOperationPossible refuses.
    QVector<MousePositions> refused;
    int protocol = 0;
    QList<QPair<QPoint, bool>> dockings;
    // Positions in the view's own coordinates.
    QList<QPoint> presses;
    QList<QPoint> contextMenuRequests;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    quint64 m_deviceId = 0;
};

// A view that keeps its aspect ratio in edit mode, as the library's proportional views do, built
// directly under the plain view's id; its size hint and minimum size hint are 100 x 50.
class ProportionalTestView : public tovren::Quorvel::BaseWidget, private tovren::Quorvel::ProportionalResizePolicy
{
    Q_OBJECT

public:
    ProportionalTestView(tovren::Quorvel::GuiController* controller, QWidget* parent);

    int getTovrenViewType() const override { return TestViews::PLAIN_VIEW; }
    int getTovrenViewProtocol() const override { return 0; }
    void setTovrenCommunication(quint64) override {}
    QCursor getCursor(MousePositions position) override { return ProportionalResizePolicy::getCursor(position); }
    bool moveOperationPossible(MousePositions position) const override
    {
        return ProportionalResizePolicy::moveOperationPossible(position);
    }
    bool isProportionalWidget() const override { return ProportionalResizePolicy::isProportionalWidget(); }
    QSize sizeHint() const override { return QSize(100, 50); }
    QSize minimumSizeHint() const override { return QSize(100, 50); }

protected:
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }
};

} // namespace tovren::test
