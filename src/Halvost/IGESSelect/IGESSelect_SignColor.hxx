// A signature of IGES entities by colour, in one of six modes:
//   1 "IGES Color Number": "S<n>" for a standard colour number (0 is
//     "(none)"), "D<dnum>" for a colour definition entity (its
//     directory-entry number in the model, 0 without model);
//   2 "IGES Color Name": the standard colour names ("BLACK" ... "WHITE",
//     "Unknown Number" above 8, "(none)" for 0), the name of a colour
//     definition entity, else its "D" text;
//   3 "IGES Color R,G,B": the three intensities (percent, truncated)
//     joined by commas;
//   4, 5, 6 "IGES Color RED Value", "... GREEN ...", "... BLUE ...": one of
//     them; these three declare integer values.
// Modes 3 to 6 give "" for no colour and for numbers above 8.  Any other
// mode works as mode 1.  An object that is not an IGES entity gives "".
//
// A text given by Value stays valid until the next Value of this class on
// the same thread.
#ifndef IGESSelect_SignColor_HeaderFile
#define IGESSelect_SignColor_HeaderFile

#include <IFSelect_Signature.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SignColor, IFSelect_Signature)

class IGESSelect_SignColor : public IFSelect_Signature
{
public:
  Standard_EXPORT explicit IGESSelect_SignColor(const Standard_Integer theMode);

  Standard_EXPORT Standard_CString Value(const Handle(Standard_Transient)&       theEnt,
                                         const Handle(Interface_InterfaceModel)& theModel) const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SignColor)

private:
  Standard_Integer myMode;
};

#endif
