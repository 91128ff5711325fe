// A signature of the work session: a short text that characterises an
// entity of a model (Value), for selecting, sorting and counting.
//
// Name() is the signature's name, held in a text that derived classes may
// clear and append to.  Matches(e, model, text, exact): with exact true the
// value must equal text; otherwise it must hold text.
//
// SetIntCase declares that the values are integers, optionally bounded;
// IntValue(n) gives the decimal text of n.  The text of IntValue lives in a
// buffer of the calling thread, valid until its next call there; callers
// that keep it copy it.
#ifndef IFSelect_Signature_HeaderFile
#define IFSelect_Signature_HeaderFile

#include <Interface_SignType.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_Signature, Interface_SignType)

class IFSelect_Signature : public Interface_SignType
{
public:
  Standard_EXPORT Standard_CString Name() const override;

  Standard_EXPORT virtual Standard_Boolean Matches(const Handle(Standard_Transient)&       theEnt,
                                                   const Handle(Interface_InterfaceModel)& theModel,
                                                   const TCollection_AsciiString&          theText,
                                                   const Standard_Boolean                  theExact) const;

  Standard_EXPORT void SetIntCase(const Standard_Boolean theHasMin, const Standard_Integer theMin,
                                  const Standard_Boolean theHasMax, const Standard_Integer theMax);
  Standard_Boolean IsIntCase() const noexcept { return myIntCase; }
  // Whether values are integers; the bounds that are set are given back.
  Standard_EXPORT Standard_Boolean IsIntCase(Standard_Boolean& theHasMin, Standard_Integer& theMin,
                                             Standard_Boolean& theHasMax, Standard_Integer& theMax) const;

  Standard_EXPORT static Standard_CString IntValue(const Standard_Integer theValue);

  DEFINE_STANDARD_RTTI(IFSelect_Signature)

protected:
  Standard_EXPORT explicit IFSelect_Signature(const Standard_CString theName);

  // The name; derived classes may rewrite it after construction.
  TCollection_AsciiString myName;

private:
  Standard_Boolean myIntCase = Standard_False;
  Standard_Boolean myHasMin  = Standard_False;
  Standard_Boolean myHasMax  = Standard_False;
  Standard_Integer myMin     = 0;
  Standard_Integer myMax     = 0;
};

#endif
