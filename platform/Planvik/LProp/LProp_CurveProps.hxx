// Local properties of a curve at a parameter, written once for curves of the
// plane and of space: point, derivatives, tangent, curvature, normal and
// centre of curvature.  The curve is evaluated at the parameter whatever its
// range.
//
// Traits gives the types (Curve: the curve handle; Pnt, Vec, Dir; Coord: the
// coordinate value of a point), Name (the class name used in messages) and
// CrossNorm(V1, V2), the norm of the cross product.
//
// theN (0 .. 3) is the highest derivative computed; theResolution is the
// length below which a derivative counts as null.  The tangent is the
// direction of the first derivative of order 1 .. theN that is not null.
// The curvature is |C' ^ C''| / |C'|^3, unsigned; it is RealLast() where the
// first derivative vanishes but the tangent is defined by a higher one, and
// 0 below theResolution.  The normal points to the centre of curvature; it
// and the centre are defined where the curvature is above theResolution.
// Asking for what is not defined raises Standard_DomainError; a derivative
// beyond theN raises Standard_OutOfRange.
#ifndef LProp_CurveProps_HeaderFile
#define LProp_CurveProps_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_Real.hxx>

#include <cmath>
#include <string>

template <class Traits>
class LProp_CurveProps
{
public:
  using Curve = typename Traits::Curve;
  using Pnt   = typename Traits::Pnt;
  using Vec   = typename Traits::Vec;
  using Dir   = typename Traits::Dir;

  DEFINE_STANDARD_ALLOC

  LProp_CurveProps(const Curve& theC, const Standard_Real U, const Standard_Integer theN,
                   const Standard_Real theResolution)
      : myCurve(theC), myDerOrder(theN), myLinTol(theResolution)
  {
    checkOrder(theN);
    SetParameter(U);
  }

  LProp_CurveProps(const Curve& theC, const Standard_Integer theN, const Standard_Real theResolution)
      : myCurve(theC), myDerOrder(theN), myLinTol(theResolution)
  {
    checkOrder(theN);
  }

  // Without a curve: give it by SetCurve, then the parameter.
  LProp_CurveProps(const Standard_Integer theN, const Standard_Real theResolution)
      : myDerOrder(theN), myLinTol(theResolution)
  {
    checkOrder(theN);
  }

  void SetCurve(const Curve& theC) { myCurve = theC; }

  void SetParameter(const Standard_Real U)
  {
    if (myCurve.IsNull())
      raise<Standard_NullObject>(": no curve");
    myU            = U;
    myTangentOrder = 0;
    myHasCurvature = Standard_False;
    switch (myDerOrder)
    {
      case 0:
        myCurve->D0(U, myPnt);
        break;
      case 1:
        myCurve->D1(U, myPnt, myDer[0]);
        break;
      case 2:
        myCurve->D2(U, myPnt, myDer[0], myDer[1]);
        break;
      default:
        myCurve->D3(U, myPnt, myDer[0], myDer[1], myDer[2]);
    }
  }

  const Pnt& Value() const { return myPnt; }
  const Vec& D1() { return derivative(1, "::D1"); }
  const Vec& D2() { return derivative(2, "::D2"); }
  const Vec& D3() { return derivative(3, "::D3"); }

  Standard_Boolean IsTangentDefined()
  {
    if (myTangentOrder == 0)
    {
      myTangentOrder = -1;
      for (Standard_Integer k = 1; k <= myDerOrder; ++k)
        if (myDer[k - 1].Magnitude() > myLinTol)
        {
          myTangentOrder = k;
          break;
        }
    }
    return myTangentOrder > 0;
  }

  void Tangent(Dir& theD)
  {
    if (!IsTangentDefined())
      raise<Standard_DomainError>("::Tangent: undefined tangent");
    theD = Dir(myDer[myTangentOrder - 1]);
  }

  Standard_Real Curvature()
  {
    if (myHasCurvature)
      return myCurvature;
    if (!IsTangentDefined())
      raise<Standard_DomainError>("::Curvature: undefined tangent");
    if (myDerOrder < 2)
      raise<Standard_OutOfRange>("::Curvature: second derivative not computed");
    myHasCurvature = Standard_True;
    if (myTangentOrder > 1)
    {
      // A vanishing first derivative: a cusp or a stop, of infinite curvature.
      myCurvature = RealLast();
      return myCurvature;
    }
    const Standard_Real aN1 = myDer[0].Magnitude();
    const Standard_Real aK  = Traits::CrossNorm(myDer[0], myDer[1]) / (aN1 * aN1 * aN1);
    myCurvature             = !std::isfinite(aK) ? RealLast() : (aK < myLinTol ? 0.0 : aK);
    return myCurvature;
  }

  void Normal(Dir& theN)
  {
    const Standard_Real aK = Curvature();
    if (aK <= myLinTol || aK == RealLast())
      raise<Standard_DomainError>("::Normal: undefined normal");
    // The part of C'' across the tangent points to the centre.
    const Vec aT = myDer[0] / myDer[0].Magnitude();
    theN         = Dir(myDer[1] - aT * myDer[1].Dot(aT));
  }

  void CentreOfCurvature(Pnt& theP)
  {
    Dir aN;
    Normal(aN);
    theP = myPnt.Translated(Vec(aN) / Curvature());
  }

private:
  template <class Failure>
  [[noreturn]] static void raise(const char* theWhat)
  {
    Failure::Raise((std::string(Traits::Name) + theWhat).c_str());
  }

  static void checkOrder(const Standard_Integer theN)
  {
    if (theN < 0 || theN > 3)
      raise<Standard_OutOfRange>(": derivative order");
  }

  const Vec& derivative(const Standard_Integer theOrder, const char* theWhat) const
  {
    if (myDerOrder < theOrder)
      raise<Standard_OutOfRange>(theWhat);
    return myDer[theOrder - 1];
  }

  Curve            myCurve;
  Standard_Real    myU = 0.0;
  Standard_Integer myDerOrder;
  Standard_Real    myLinTol;
  Pnt              myPnt;
  Vec              myDer[3];
  // 0 unknown, -1 undefined, else the order giving the tangent.
  Standard_Integer myTangentOrder = 0;
  Standard_Boolean myHasCurvature = Standard_False;
  Standard_Real    myCurvature    = 0.0;
};

#endif
