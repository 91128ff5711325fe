// The height of a batten's section along its length: linear in the
// parameter T, which runs from 0 at the first end to 1 at the second.
#ifndef FairCurve_BattenLaw_HeaderFile
#define FairCurve_BattenLaw_HeaderFile

#include <math_Function.hxx>

class FairCurve_BattenLaw : public math_Function
{
public:
  DEFINE_STANDARD_ALLOC

  //! Heigth at the middle, change of height per unit of length, and the
  //! length (sliding).
  FairCurve_BattenLaw(const Standard_Real Heigth, const Standard_Real Slope, const Standard_Real Sliding) noexcept
      : MiddleHeight(Heigth),
        GeometricSlope(Slope),
        LengthSliding(Sliding)
  {
  }

  void SetSliding(const Standard_Real Sliding) noexcept { LengthSliding = Sliding; }

  //! H = MiddleHeight + (T - 0.5) Slope Sliding; false when H is not
  //! positive (H is written all the same).
  Standard_Boolean Value(const Standard_Real T, Standard_Real& THeigth) override
  {
    THeigth = MiddleHeight + (T - 0.5) * GeometricSlope * LengthSliding;
    return THeigth > 0.0;
  }

private:
  Standard_Real MiddleHeight;
  Standard_Real GeometricSlope;
  Standard_Real LengthSliding;
};

#endif
