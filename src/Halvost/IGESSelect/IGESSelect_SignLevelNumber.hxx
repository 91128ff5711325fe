// A signature of IGES entities by level ("Level Number").
//
// For matching (theCountable false) every level stands between slashes:
// "/<n>/" for a level (level 0, no level and a missing IGES entity give
// "/0/"), "LIST:/<n1>/<n2>/.../" for a level list.  For counting (true):
// the level right-aligned in seven characters, "LEVEL LIST" for a list,
// " NO LEVEL" for a negative level without list or a missing IGES entity.
//
// A text given by Value stays valid until the next Value of this class on
// the same thread, however long the list.
#ifndef IGESSelect_SignLevelNumber_HeaderFile
#define IGESSelect_SignLevelNumber_HeaderFile

#include <IFSelect_Signature.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SignLevelNumber, IFSelect_Signature)

class IGESSelect_SignLevelNumber : public IFSelect_Signature
{
public:
  Standard_EXPORT explicit IGESSelect_SignLevelNumber(const Standard_Boolean theCountable);

  Standard_EXPORT Standard_CString Value(const Handle(Standard_Transient)&       theEnt,
                                         const Handle(Interface_InterfaceModel)& theModel) const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SignLevelNumber)

private:
  Standard_Boolean myCountable;
};

#endif
