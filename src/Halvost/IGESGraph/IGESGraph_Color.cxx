/*
 * Stores a colour as three percentages, kept without a range test, and derives hue, lightness and
 * saturation from them on request.
 */
#include <IGESGraph_Color.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(IGESGraph_Color, IGESData_ColorEntity)

IGESGraph_Color::IGESGraph_Color() : myRed(0.0), myGreen(0.0), myBlue(0.0) {}

void IGESGraph_Color::Init(const Standard_Real                     theRed,
                           const Standard_Real                     theGreen,
                           const Standard_Real                     theBlue,
                           const Handle(TCollection_HAsciiString)& theName)
{
  myRed   = theRed;
  myGreen = theGreen;
  myBlue  = theBlue;
  myName  = theName;
  InitTypeAndForm(314, 0);
}

void IGESGraph_Color::HLSPercentage(Standard_Real& theHue,
                                    Standard_Real& theLightness,
                                    Standard_Real& theSaturation) const
{
  // The factor is 1 / 2pi. For (100, 50, 0) the quotient is 150 / 86.6 = 1.732, so the hue is
  // 1.047 / 2pi = 0.167, the lightness 50 and the saturation sqrt(7500) = 86.6. The arctangent
  // keeps the hue between -0.25 and 0.25.
  theHue = 0.15915494309189535 * std::atan((2.0 * myRed - myGreen - myBlue) / (std::sqrt(3.0) * (myGreen - myBlue)));
  theLightness  = 0.3333333333333333 * (myRed + myGreen + myBlue);
  theSaturation = std::sqrt(myRed * myRed + myGreen * myGreen + myBlue * myBlue - myRed * myGreen - myRed * myBlue
                            - myBlue * myGreen);
}
