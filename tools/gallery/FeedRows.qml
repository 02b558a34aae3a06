import QtQuick

// Rows for a feed of a gallery page, in one state: a plain array of records that
// carries the list model's state properties.
QtObject {
    property var records: []
    property bool loading: false
    property string error: ""

    function rows() {
        const list = records.slice();
        list.loading = loading;
        list.refreshing = false;
        list.error = error;
        list.count = list.length;
        list.refresh = function() {};
        list.retry = function() {};
        return list;
    }
}
