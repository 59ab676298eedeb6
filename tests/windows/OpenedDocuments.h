#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace vitrana::test {

// Stands in for the desktop's opener and records what it was asked to open
// (QDesktopServices::setUrlHandler(u"file"_s, &opened, "open")).
class OpenedDocuments : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

}  // namespace vitrana::test
