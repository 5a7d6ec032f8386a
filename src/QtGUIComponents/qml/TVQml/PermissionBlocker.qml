import QtQuick 2.12

// Swallows touches while the user lacks the permission, and says why on a click.
MouseArea {
    id: blocker

    property bool havePermission: true
    property Item popupParent: null
    property var popup: null

    anchors.fill: parent
    enabled: !havePermission
    visible: !havePermission
    z: 100

    function showPermissionPopup() {
        if (!popupParent) {
            console.log("popupParent is undefined!")
            return
        }
        if (!popup) {
            var component = Qt.createComponent("qrc:/qml/PopupMessage.qml")
            popup = component.createObject(popupParent, { "anchors.fill": popupParent })
        }
        popup.showMessage("User Permissions",
                          function() { return "Current user does not have permission to modify these settings" },
                          "WARNING", true, null, null, "OK", "", false)
    }

    function hidePermissionPopup() {
        if (popup)
            popup.hideMessage()
    }

    onClicked: showPermissionPopup()
}
