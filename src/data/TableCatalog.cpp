/*
 * Gathers the configuration tables into one list that callers can walk without knowing the table
 * types. Each entry copies its type's constants and wraps access to its single instance in two
 * callables, so building the list loads no table. Find and LoadAll both work through that list.
 */
#include "data/TableCatalog.h"

#include <type_traits>

#include "data/DataCatTask.h"
#include "data/DataGameAudio.h"
#include "data/DataGameCollect.h"
#include "data/DataGameDown.h"
#include "data/DataGameFloor.h"
#include "data/DataGameObj.h"
#include "data/DataGameTop.h"
#include "data/DataKey.h"
#include "data/DataKeyBox.h"
#include "data/DataLevelBox.h"
#include "data/DataMapBtnConf.h"
#include "data/DataMathLangauge.h"
#include "data/DataPropsCoin.h"
#include "data/DataShop.h"
#include "data/DataSkeleton.h"
#include "data/DatavelmoraSign.h"
#include "data/DatavelmoraStarBox.h"

namespace game {

namespace {

// The class name is passed as text beside the type, so the two must be kept in step by hand: Find
// matches the text, while load and loaded act on T.
template <typename T>
TableInfo Entry(const char* className) {
    return {className, T::kTableName, T::kColumnCount, std::is_same_v<T, DataMathLangauge>,
            [] { Singleton<T>::Instance(); }, [] { return Singleton<T>::HasInstance(); }};
}

} // namespace

const std::vector<TableInfo>& TableCatalog::All() {
    // Built on the first call and never changed afterwards, so pointers returned by Find stay
    // valid.
    static const std::vector<TableInfo> tables = {
        Entry<DataGameObj>("DataGameObj"),
        Entry<DataGameTop>("DataGameTop"),
        Entry<DataGameDown>("DataGameDown"),
        Entry<DataGameFloor>("DataGameFloor"),
        Entry<DataGameCollect>("DataGameCollect"),
        Entry<DataGameAudio>("DataGameAudio"),
        Entry<DataKey>("DataKey"),
        Entry<DataMapBtnConf>("DataMapBtnConf"),
        Entry<DataShop>("DataShop"),
        Entry<DataCatTask>("DataCatTask"),
        Entry<DataKeyBox>("DataKeyBox"),
        Entry<DataLevelBox>("DataLevelBox"),
        Entry<DatavelmoraStarBox>("DatavelmoraStarBox"),
        Entry<DatavelmoraSign>("DatavelmoraSign"),
        Entry<DataPropsCoin>("DataPropsCoin"),
        Entry<DataSkeleton>("DataSkeleton"),
        Entry<DataMathLangauge>("DataMathLangauge"),
    };
    return tables;
}

const TableInfo* TableCatalog::Find(const std::string& className) {
    for (const TableInfo& t : All())
        if (t.className == className) return &t;
    return nullptr;
}

void TableCatalog::LoadAll() {
    // Goes in list order. When one load throws, the tables before it stay loaded, and a repeated
    // call passes over them quickly and tries the failed one again.
    for (const TableInfo& t : All()) t.load();
}

} // namespace game
