// A signature made of several signatures: its value is the values of its
// parts in the order of Add, each one padded with blanks to its width (a
// width of 0 pads nothing) and followed by one blank, the last one
// excepted.  With theMaxi true a value longer than its width is cut to it.
//
// Matches with exact false holds when any part's value holds the text, with
// exact true when the whole value equals it.
//
// Value gives a text kept in the signature until its next Value call: one
// signature object is not for concurrent use.
#ifndef IFSelect_SignMultiple_HeaderFile
#define IFSelect_SignMultiple_HeaderFile

#include <IFSelect_Signature.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(IFSelect_SignMultiple, IFSelect_Signature)

class IFSelect_SignMultiple : public IFSelect_Signature
{
public:
  Standard_EXPORT explicit IFSelect_SignMultiple(const Standard_CString theName);

  // A null signature adds nothing.
  Standard_EXPORT void Add(const Handle(IFSelect_Signature)& theSign,
                           const Standard_Integer            theWidth = 0,
                           const Standard_Boolean            theMaxi  = Standard_False);
  Standard_Integer NbSignatures() const noexcept { return static_cast<Standard_Integer>(myParts.size()); }

  Standard_EXPORT Standard_CString Value(const Handle(Standard_Transient)&       theEnt,
                                         const Handle(Interface_InterfaceModel)& theModel) const override;
  Standard_EXPORT Standard_Boolean Matches(const Handle(Standard_Transient)&       theEnt,
                                           const Handle(Interface_InterfaceModel)& theModel,
                                           const TCollection_AsciiString&          theText,
                                           const Standard_Boolean                  theExact) const override;

  DEFINE_STANDARD_RTTI(IFSelect_SignMultiple)

private:
  struct Part
  {
    Handle(IFSelect_Signature) mySign;
    Standard_Integer           myWidth;
    Standard_Boolean           myMaxi;
  };
  std::vector<Part>               myParts;
  mutable TCollection_AsciiString myValue;
};

#endif
