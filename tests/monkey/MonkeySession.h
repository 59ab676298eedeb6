#pragma once

#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "core/selection/FilterInputs.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <random>

class QWidget;

namespace vitrana {

class MainWindow;

// Plays a seeded sequence of random user actions on the real windows and
// checks after each one that what the windows show is what the program's
// core says they should show.
class MonkeySession : public QObject {
    Q_OBJECT

public:
    explicit MonkeySession(unsigned seed);
    ~MonkeySession() override;

    // Plays the actions; returns false at the first broken invariant, after
    // printing the seed and the action that broke it.
    bool play(int actions);

public slots:
    // Stands in for the desktop's opener of documents.
    void openUrl(const QUrl& url);

private:
    using Action = std::function<void()>;
    struct NamedAction {
        const char* name;
        int weight;
        bool needsMainWindow;
        Action run;
    };

    QList<NamedAction> actions();
    MainWindow* form() const;
    QString randomText();
    int pick(int count);
    bool chance(int percent);

    void ensureMainWindow();
    void tickRandomBox();
    void typeThreshold();
    void typeOrientation();
    void pickOrientation();
    void pickGlazingType();
    void showOptions();
    void selectEntry();
    void showSummaryReport();
    void showCharts();
    void triggerMenuItem();
    void closeRandomWindow();
    void pressKey();
    void answerWarningBoxes();
    void answerSaveDialogs();
    void answerOpenDialogs();
    void answerChoiceBoxes();
    void followFilterRun();

    QString check();
    QString checkList();
    QString checkRanges();
    QString checkWindows();
    QString checkCharts();

    std::mt19937 m_random;
    unsigned m_seed;
    QTemporaryDir m_folder;
    ChartsCommands m_charts;
    Application m_application{m_charts};
    QPointer<MainWindow> m_form;
    QString m_lastPicked = QStringLiteral("North");
    QStringList m_expectedList;
    QStringList m_chartedOptions;
    // The main window the charts window was last shown for.
    QPointer<MainWindow> m_chartsHost;
    QList<QUrl> m_opened;
    int m_warnings = 0;
    QMap<QString, int> m_counts;
};

}  // namespace vitrana
