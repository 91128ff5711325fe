// Colour definition (type 314, form 0): red, green and blue as percentages
// of full intensity, and an optional name.
#ifndef IGESGraph_Color_HeaderFile
#define IGESGraph_Color_HeaderFile

#include <IGESData_ColorEntity.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_Color, IGESData_ColorEntity)

class IGESGraph_Color : public IGESData_ColorEntity
{
public:
  // Black, without name; type and form are set by Init.
  Standard_EXPORT IGESGraph_Color();

  // theName may be null (no name).  Sets type 314, form 0.
  Standard_EXPORT void Init(const Standard_Real                     theRed,
                            const Standard_Real                     theGreen,
                            const Standard_Real                     theBlue,
                            const Handle(TCollection_HAsciiString)& theName);

  void RGBIntensity(Standard_Real& theRed, Standard_Real& theGreen, Standard_Real& theBlue) const noexcept
  {
    theRed   = myRed;
    theGreen = myGreen;
    theBlue  = myBlue;
  }

  // 100 minus each of red, green and blue.
  void CMYIntensity(Standard_Real& theCyan, Standard_Real& theMagenta, Standard_Real& theYellow) const noexcept
  {
    theCyan    = 100.0 - myRed;
    theMagenta = 100.0 - myGreen;
    theYellow  = 100.0 - myBlue;
  }

  // Hue = atan((2R - G - B) / (sqrt(3) (G - B))) / 2pi, lightness the mean
  // of R, G and B, saturation sqrt(R2 + G2 + B2 - RG - RB - BG).  A grey
  // has a hue that is not a number.
  Standard_EXPORT void HLSPercentage(Standard_Real& theHue,
                                     Standard_Real& theLightness,
                                     Standard_Real& theSaturation) const;

  Standard_Boolean                        HasColorName() const noexcept { return !myName.IsNull(); }
  const Handle(TCollection_HAsciiString)& ColorName() const noexcept { return myName; }

  DEFINE_STANDARD_RTTI(IGESGraph_Color)

private:
  Standard_Real                    myRed;
  Standard_Real                    myGreen;
  Standard_Real                    myBlue;
  Handle(TCollection_HAsciiString) myName;
};

#endif
