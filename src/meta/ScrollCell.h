#pragma once
// A cell of a looping scroller: the scroller hands it a data item and its index, and it shows them.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class ScrollLoopController;

class ScrollCell : public engine::Component {
public:
    ScrollLoopController* Controller() const { return controller.TryGet(); }
    int DataObject() const { return dataObject; }
    // Storing the data shows it.
    void DataObject(int data) {
        dataObject = data;
        configureCellData();
    }
    int DataIndex() const { return dataIndex; }
    void init(ScrollLoopController* controller_, int data, int index) {
        controller = controller_;
        dataIndex = index;
        DataObject(data);
    }

    engine::Ref<ScrollLoopController> controller;
    int dataObject = 0;
    int dataIndex = 0;

protected:
    virtual void configureCellData() {}
};

} // namespace game
