import QtQuick 2.12
import "UtilMethods.js" as Util

// A bar filled from the left to value times its width.
Image {
    id: bar

    property real value: 0.0

    width: 200
    height: 20
    source: Util.skin(width, height, "PROGRESS_BAR_BACKGROUND")
    sourceSize: Qt.size(width, height)

    Item {
        objectName: "fill"
        width: Math.max(0, Math.min(1, bar.value)) * bar.width
        height: bar.height
        clip: true

        Image {
            width: bar.width
            height: bar.height
            source: Util.skin(width, height, "PROGRESS_BAR")
            sourceSize: Qt.size(width, height)
        }
    }
}
