// The categories of entities, each a name with a fixed number:
//   1 "Shape", 2 "Drawing", 3 "Structure", 4 "Description", 5 "Auxiliary",
//   6 "Professional", 7 "FEA", 8 "Piping".
// Number gives 0 for any other name (compared exactly); Name gives "" for a
// number outside 1..NbCategories.  The table is constant.
#ifndef Interface_Category_HeaderFile
#define Interface_Category_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class Interface_Category
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Standard_Integer Number(const Standard_CString theName);
  Standard_EXPORT static Standard_CString Name(const Standard_Integer theNum);
  Standard_EXPORT static Standard_Integer NbCategories();
};

#endif
