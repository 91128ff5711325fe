// Keeps the input entities whose signature matches a text: equal to it
// (exact) or holding it (Matches of the signature).
#ifndef IFSelect_SelectSignature_HeaderFile
#define IFSelect_SelectSignature_HeaderFile

#include <IFSelect_SelectExtract.hxx>
#include <IFSelect_Signature.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_SelectSignature, IFSelect_SelectExtract)

class IFSelect_SelectSignature : public IFSelect_SelectExtract
{
public:
  Standard_EXPORT IFSelect_SelectSignature(const Handle(IFSelect_Signature)& theSign,
                                           const TCollection_AsciiString&    theText,
                                           const Standard_Boolean            theExact = Standard_True);

  const Handle(IFSelect_Signature)& Signature() const noexcept { return mySign; }
  const TCollection_AsciiString&    SignatureText() const noexcept { return myText; }
  Standard_Boolean                  IsExact() const noexcept { return myExact; }

  // False for every entity when the signature is null.
  Standard_EXPORT Standard_Boolean Sort(const Standard_Integer                  theRank,
                                        const Handle(Standard_Transient)&       theEnt,
                                        const Handle(Interface_InterfaceModel)& theModel) const override;
  // "<signature name> matching <text>" (exact) or "... containing <text>".
  Standard_EXPORT TCollection_AsciiString ExtractLabel() const override;

  DEFINE_STANDARD_RTTI(IFSelect_SelectSignature)

private:
  Handle(IFSelect_Signature) mySign;
  TCollection_AsciiString    myText;
  Standard_Boolean           myExact;
};

#endif
