import QtQuick 2.15
import QtQuick.Window 2.15
import TVQml 1.0

// A parametric EQ or filter graph: the bands of bandList drawn by the native
// back end over a frequency and gain scale, with a touch handle per band.
Rectangle {
    id: peq

    property real dragPointRadius: 5 * Screen.pixelDensity
    property color grayFill: Qt.rgba(0.5, 0.5, 0.5, 0.5)
    property color grayLine: Qt.rgba(0.5, 0.5, 0.5, 1)
    property color combinedColor: Qt.rgba(1, 1, 0, 1)
    property color combinedFillColor: Qt.rgba(1, 1, 0, 0.5)
    property real thickLineWidth: 1.0 * Screen.pixelDensity
    property bool fillCurves: true
    property bool overviewMode: false
    property bool drawScale: !overviewMode
    property bool fillFromMin: false
    property bool showDragHandles: !overviewMode
    property bool drawCombinedCurve: true
    property bool singleSelection: false
    property bool pinchWidthEnabled: true
    property bool allowSizeChanges: true
    property bool dragging: false
    property alias gainRangeMin: backEnd.gainRangeMin
    property alias gainRangeMax: backEnd.gainRangeMax
    property alias bandList: backEnd.bandList
    property alias driver: backEnd.driver
    property alias scaleText: scaleTemplate

    function isBandPressed(bandIndex) {
        var handle = handles.itemAt(bandIndex)
        return handle ? handle.pressed : false
    }

    function enableBandDrag(bandIndex, dragEnabled) {
        var handle = handles.itemAt(bandIndex)
        if (handle) {
            handle.enabled = dragEnabled
        }
    }

    color: "black"
    width: 800
    height: 400

    Text {
        id: scaleTemplate

        visible: false
        text: "12"
        font.pointSize: 12 * _fontScalingFactor
        color: "transparent"
    }

    Canvas {
        id: scaleCanvas

        anchors.fill: backEnd
        visible: peq.drawScale
        onPaint: {
            var context = getContext("2d")
            context.reset()
            context.lineWidth = 1
            context.strokeStyle = peq.overviewMode ? Qt.darker(peq.grayLine) : peq.grayLine
            context.path = backEnd.svgPathDataScaleMinor
            context.stroke()
            context.strokeStyle = Qt.lighter(peq.grayLine, 2.0)
            context.path = backEnd.svgPathDataScaleMajor
            context.stroke()
        }
    }

    MultiPointTouchArea {
        property real previousDistance: -1

        function distance() {
            var dx = first.x - second.x
            var dy = first.y - second.y
            return Math.sqrt(dx * dx + dy * dy)
        }

        anchors.fill: parent
        enabled: peq.showDragHandles && peq.pinchWidthEnabled
        mouseEnabled: false
        minimumTouchPoints: 2
        maximumTouchPoints: 2
        touchPoints: [
            TouchPoint { id: first },
            TouchPoint { id: second }
        ]
        onPressed: previousDistance = -1
        onReleased: previousDistance = -1
        onUpdated: {
            if (!first.pressed || !second.pressed) {
                return
            }
            var current = distance()
            if (previousDistance >= 0) {
                backEnd.setPinchDelta((current - previousDistance) / Screen.pixelDensity)
            }
            previousDistance = current
        }
    }

    Item {
        anchors.fill: backEnd

        Repeater {
            id: handles

            model: backEnd.bandList
            delegate: PEQBandDragHandle {
                visible: peq.showDragHandles
                enabled: peq.showDragHandles
                dragPoint: modelData.graphDragPoint
                touchSize: peq.dragPointRadius * 4
                onDraggedSignal: modelData.setDragPos(outgoingDragXParam, outgoingDragYParam)
                onSelectedSignal: {
                    selected = !selected
                    modelData.bandSelected = selected
                    if (peq.singleSelection) {
                        for (var i = 0; i < handles.count; ++i) {
                            var other = handles.itemAt(i)
                            if (other !== null && i !== index) {
                                other.selected = false
                                backEnd.bandList[i].bandSelected = false
                            }
                        }
                    }
                }
            }
        }
    }

    PEQQmlBackEnd {
        id: backEnd

        objectName: "peqBackEnd"
        anchors.fill: parent
        anchors.margins: peq.border.width
        combinedColor: peq.combinedColor
        combinedFillColor: peq.combinedFillColor
        grayFillColor: peq.grayFill
        grayLineColor: peq.grayLine
        fillCurves: peq.fillCurves
        overviewMode: peq.overviewMode
        fillFromMin: peq.fillFromMin
        showDragHandles: peq.showDragHandles
        drawCombinedCurve: peq.drawCombinedCurve
        thickLineWidth: peq.thickLineWidth
        dragPointRadius: peq.dragPointRadius
        allowSizeChanges: peq.allowSizeChanges
        xScaleMargin: 1.2 * scaleTemplate.height
        yScaleMargin: 1.2 * scaleTemplate.width
        onSvgPathDataScaleMinorChanged: scaleCanvas.requestPaint()
        onSvgPathDataScaleMajorChanged: scaleCanvas.requestPaint()
    }

    Repeater {
        model: peq.drawScale ? backEnd.scaleTextList : 0
        delegate: Text {
            x: backEnd.x + modelData.position.x - width / 2
            y: backEnd.y + modelData.position.y - height / 2
            font: scaleTemplate.font
            color: "white"
            textFormat: Text.PlainText
            text: modelData.scaleText
        }
    }

    Component.onCompleted: backEnd.setQMLPEQObjectAndStart(peq)
}
