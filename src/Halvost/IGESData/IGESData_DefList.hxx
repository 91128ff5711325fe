// What the level and view fields of a directory entry hold: nothing, one
// level or view, or an entity listing several (the Bad kinds are refused
// values of undefined entities).
#ifndef IGESData_DefList_HeaderFile
#define IGESData_DefList_HeaderFile

enum IGESData_DefList
{
  IGESData_DefListNone       = 0,
  IGESData_DefListOne        = 1,
  IGESData_DefListSeveral    = 2,
  IGESData_DefListBadOne     = 3,
  IGESData_DefListBadSeveral = 4
};

#endif
