import QtQuick 2.12
import "UtilMethods.js" as Util

// Shows the current entry of a list back end; a click opens its list in
// popupParent.
Image {
    id: widget

    property real scaleFactor: 1.0
    property var driver: null
    property var popup: null
    property bool mouseEnabled: true
    property bool fixedWidth: false
    property color textColour: "#d1d3d4"
    property bool havePermission: true
    property Item popupParent: null
    readonly property string disabledSuffix: enabled ? "" : "*DISABLED"

    height: 30 * scaleFactor
    source: Util.skin(width, height, "LIST_SELECTION" + disabledSuffix)
    sourceSize: Qt.size(width, height)

    function createPopup() {
        if (!popupParent || popup)
            return
        var component = Qt.createComponent("ListSelectionPopup.qml", Component.Asynchronous)
        var make = function() {
            if (component.status !== Component.Ready || popup)
                return
            popup = component.createObject(popupParent, { "driver": widget.driver })
            popup.anchors.fill = popupParent
            if (!fixedWidth)
                popup.boxWidth = Qt.binding(function() { return widget.width })
        }
        if (component.status === Component.Ready)
            make()
        else
            component.statusChanged.connect(make)
    }

    function closePopup() {
        if (popup)
            popup.visible = false
    }

    onPopupParentChanged: createPopup()
    Component.onCompleted: createPopup()
    onVisibleChanged: if (!visible) closePopup()
    onMouseEnabledChanged: if (!mouseEnabled) closePopup()

    Text {
        objectName: "currentDescription"
        anchors.fill: parent
        anchors.leftMargin: 6 * widget.scaleFactor
        anchors.rightMargin: handle.width
        text: widget.driver ? widget.driver.currentDescription : ""
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: 12 * _fontScalingFactor
        color: widget.textColour
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    Image {
        id: handle
        anchors.right: parent.right
        height: parent.height
        width: height
        visible: widget.popup !== null
        source: Util.skin(width, height, "LIST_SELECTION_HANDLE" + widget.disabledSuffix)
        sourceSize: Qt.size(width, height)
    }

    MouseArea {
        objectName: "listSelectionMouseArea"
        anchors.fill: parent
        enabled: widget.mouseEnabled
        onClicked: if (widget.popup) widget.popup.visible = true
    }

    PermissionBlocker {
        havePermission: widget.havePermission
        popupParent: widget.popupParent
    }
}
