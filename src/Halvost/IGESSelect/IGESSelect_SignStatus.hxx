// A signature of IGES entities by the four status numbers of the directory
// entry ("D.E. Status"): "<blank>,<subordinate>,<use>,<hierarchy>", "" for
// an object that is not an IGES entity.
//
// Matches reads a criteria text of up to four comma-separated fields in the
// same order (only its first nine characters): each character of a field is
// one value, a digit or, in the first field, V (0, visible) or B (1,
// blanked), in the second I (0), P (1), L (2) or D (3); upper case only.
// With theExact false, the entity matches when one value equals its status
// of that field; with theExact true, when every value does (an empty text
// matches every IGES entity).
//
// A text given by Value stays valid until the next Value of this class on
// the same thread.
#ifndef IGESSelect_SignStatus_HeaderFile
#define IGESSelect_SignStatus_HeaderFile

#include <IFSelect_Signature.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SignStatus, IFSelect_Signature)

class IGESSelect_SignStatus : public IFSelect_Signature
{
public:
  Standard_EXPORT IGESSelect_SignStatus();

  Standard_EXPORT Standard_CString Value(const Handle(Standard_Transient)&       theEnt,
                                         const Handle(Interface_InterfaceModel)& theModel) const override;
  Standard_EXPORT Standard_Boolean Matches(const Handle(Standard_Transient)&       theEnt,
                                           const Handle(Interface_InterfaceModel)& theModel,
                                           const TCollection_AsciiString&          theText,
                                           const Standard_Boolean                  theExact) const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SignStatus)
};

#endif
