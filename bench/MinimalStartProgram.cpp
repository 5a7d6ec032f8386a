// The smallest Qt Widgets + QML program that shows a window with a QML view:
// the yardstick the editor's start-up is measured against.

#include <QApplication>
#include <QDateTime>
#include <QQuickWidget>
#include <QVBoxLayout>
#include <cstdio>

int main(int argc, char* argv[])
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Minimal Start"));
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
    QQuickWidget* view = new QQuickWidget(&window);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->setSource(QUrl(QStringLiteral("data:text/plain,import QtQuick 2.0; Rectangle { color: \"black\"; "
                                        "Text { text: \"Minimal\"; color: \"white\" } }")));
    layout->addWidget(view);
    window.resize(1024, 768);
    window.show();
    std::printf("Booted in: %lldms\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch() - start));
    std::fflush(stdout);
    return application.exec();
}
