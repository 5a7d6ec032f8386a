import QtQuick 2.15
import QtQuick.Window 2.15

// The touch handle of one band of a PEQ graph. A drag reports the band's new
// position in graph pixels; a press selects the band, and a tap on a band that
// was already selected (travel under 2 mm) selects it again, which toggles it.
Item {
    id: handle

    property point dragPoint: Qt.point(0, 0)
    property bool selected: false
    property alias touchSize: handle.width
    property alias touchEnabled: touchArea.enabled
    readonly property alias pressed: point.pressed

    property real pressX: 0
    property real pressY: 0
    property point pressDragPoint: Qt.point(0, 0)
    property bool wasSelected: false

    signal draggedSignal(int outgoingDragXParam, int outgoingDragYParam)
    signal selectedSignal()

    function emitDrag() {
        draggedSignal(pressDragPoint.x + (point.sceneX - pressX), pressDragPoint.y + (point.sceneY - pressY))
    }

    width: 40
    height: width
    x: dragPoint.x - width / 2
    y: dragPoint.y - height / 2

    MultiPointTouchArea {
        id: touchArea

        anchors.fill: parent
        maximumTouchPoints: 1
        touchPoints: [
            TouchPoint { id: point }
        ]
        onPressed: {
            handle.pressX = point.sceneX
            handle.pressY = point.sceneY
            handle.pressDragPoint = handle.dragPoint
            handle.wasSelected = handle.selected
            if (!handle.selected) {
                handle.selectedSignal()
            }
        }
        onUpdated: handle.emitDrag()
        onReleased: {
            handle.emitDrag()
            if (handle.wasSelected && Math.abs(point.sceneX - handle.pressX) < 2 * Screen.pixelDensity) {
                handle.selectedSignal()
            }
        }
    }
}
