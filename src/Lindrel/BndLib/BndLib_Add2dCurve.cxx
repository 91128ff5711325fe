/*
 * Bounds a 2D curve over a parameter range and merges the result into the caller's box. Geometric
 * curves go through a helper that takes the curve and range, peels trimmed and offset layers down
 * to a base curve, and picks end points with extrema, poles or samples by the kind of that base.
 * Adaptors that do not wrap a geometric curve are sampled directly. Input is checked before the
 * caller's box is touched, and the bounds are built in a separate box that is merged at the end.
 */
#include <BndLib_Add2dCurve.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <BndLib_FiniteData.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

namespace
{
constexpr Standard_Real    THE_2PI          = 6.283185307179586;
constexpr Standard_Real    SampleGapFactor  = 1.5;
// Must stay even: addSamples takes the intervals in pairs, and its last pair ends at theT2 only
// for an even count.
constexpr Standard_Integer NbSampleIntervals = 32;

// Samples theEval over [theT1, theT2] at NbSampleIntervals + 1 points into
// theBox, then widens theBox by 1.5 times the largest distance between a
// middle sample and the midpoint of its neighbours.
template <class Eval>
void addSamples(const Eval& theEval, const Standard_Real theT1, const Standard_Real theT2, Bnd_Box2d& theBox)
{
  const Standard_Real dt = (theT2 - theT1) / NbSampleIntervals;
  gp_Pnt2d            aP1 = theEval(theT1);
  theBox.Add(aP1);
  Standard_Real aDev = 0.0;
  for (Standard_Integer i = 1; i < NbSampleIntervals; i += 2)
  {
    const gp_Pnt2d aP2 = theEval(theT1 + i * dt);
    const gp_Pnt2d aP3 = theEval(i + 1 == NbSampleIntervals ? theT2 : theT1 + (i + 1) * dt);
    theBox.Add(aP2);
    theBox.Add(aP3);
    const Standard_Real d = aP2.Distance(gp_Pnt2d(0.5 * (aP1.XY() + aP3.XY())));
    if (d > aDev)
      aDev = d;
    aP1 = aP3;
  }
  if (aDev > 0.0 && !theBox.IsVoid())
  {
    Standard_Real x1, y1, x2, y2;
    const Standard_Real aGap = theBox.GetGap();
    theBox.Get(x1, y1, x2, y2);
    // Get returns bounds that already include the gap, so the gap is taken off again here. With no
    // gap and a deviation of 0.2, each side moves out by 0.3.
    const Standard_Real e = SampleGapFactor * aDev - aGap;
    if (e > 0.0)
      theBox.Update(x1 - e, y1 - e, x2 + e, y2 + e);
  }
}

// The box of a geometric 2D curve over a range.
class BndLib_Box2dCurve
{
public:
  BndLib_Box2dCurve() { Reset(); }
  virtual ~BndLib_Box2dCurve() {}

  void SetCurve(const Handle(Geom2d_Curve)& theC) { myCurve = theC; }
  const Handle(Geom2d_Curve)& Curve() const { return myCurve; }
  void SetRange(const Standard_Real theT1, const Standard_Real theT2)
  {
    myT1 = theT1;
    myT2 = theT2;
  }
  void Range(Standard_Real& theT1, Standard_Real& theT2) const
  {
    theT1 = myT1;
    theT2 = myT2;
  }
  const Bnd_Box2d& Box() const { return myBox; }
  Standard_Integer Status() const { return myStatus; }

  // Status 10 is a null curve, 12 a reversed range and 11 a curve without a supported base; each
  // of these leaves the box void. The curve and range survive Reset, so they must be set before
  // this call.
  void Perform()
  {
    Reset();
    myStatus = 0;
    if (myCurve.IsNull())
      myStatus = 10;
    else if (myT1 > myT2)
      myStatus = 12;
    if (myStatus != 0)
      return;
    if (myT1 == myT2)
    {
      myBox.Add(myCurve->Value(myT1));
      return;
    }
    FindBaseCurve();
    if (myStatus != 0)
      return;
    switch (myBaseKind)
    {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4: AddLineOrConic(); break;
      case 5:
      case 6: AddPoles(); break;
      default: myStatus = 11; break;
    }
  }

private:
  void Reset()
  {
    myBox.SetVoid();
    myStatus    = -1;
    myBaseKind  = 7;
    myOffset    = 0.0;
    myHasOffset = Standard_False;
    myBaseCurve.Nullify();
  }

  // Compares exact dynamic types, so trimmed and offset curves yield 7, as does a class derived
  // from a listed one. The codes steer Perform, AddLineOrConic and AddPoles; note that 3 is the
  // hyperbola and 4 the parabola.
  static Standard_Integer BaseCurveKind(const Handle(Geom2d_Curve)& theC)
  {
    const Handle(Standard_Type)& aT = theC->DynamicType();
    if (aT == STANDARD_TYPE(Geom2d_Line)) return 0;
    if (aT == STANDARD_TYPE(Geom2d_Circle)) return 1;
    if (aT == STANDARD_TYPE(Geom2d_Ellipse)) return 2;
    if (aT == STANDARD_TYPE(Geom2d_Parabola)) return 4;
    if (aT == STANDARD_TYPE(Geom2d_Hyperbola)) return 3;
    if (aT == STANDARD_TYPE(Geom2d_BezierCurve)) return 5;
    if (aT == STANDARD_TYPE(Geom2d_BSplineCurve)) return 6;
    return 7;
  }

  // Trims are simply dropped, because the range to bound comes from SetRange. Signed offsets add
  // up: a layer of 2 over one of -0.5 gives 1.5. One pass may peel a trim and the offset directly
  // beneath it.
  void FindBaseCurve()
  {
    myStatus   = 0;
    myBaseKind = 7;
    myOffset   = 0.0;
    Handle(Geom2d_Curve) aC = myCurve;
    for (;;)
    {
      const Standard_Integer aKind = BaseCurveKind(aC);
      if (aKind != 7)
      {
        myBaseCurve = aC;
        myBaseKind  = aKind;
        return;
      }
      Standard_Boolean aFound = Standard_False;
      Handle(Geom2d_TrimmedCurve) aTrim = Handle(Geom2d_TrimmedCurve)::DownCast(aC);
      if (!aTrim.IsNull())
      {
        aC     = aTrim->BasisCurve();
        aFound = Standard_True;
      }
      Handle(Geom2d_OffsetCurve) anOff = Handle(Geom2d_OffsetCurve)::DownCast(aC);
      if (!anOff.IsNull())
      {
        myOffset += anOff->Offset();
        myHasOffset = Standard_True;
        aC          = anOff->BasisCurve();
        aFound      = Standard_True;
      }
      if (!aFound)
      {
        myStatus = 11;
        return;
      }
    }
  }

  // Shifts the base point by the summed offset along the tangent turned clockwise by a right
  // angle: a tangent (1, 0) with offset 2 moves it by (0, -2).
  gp_Pnt2d BaseValue(const Standard_Real theT)
  {
    gp_Pnt2d aP;
    gp_Vec2d aV;
    myBaseCurve->D1(theT, aP, aV);
    if (!myHasOffset)
      return aP;
    const Standard_Real aMin = 2.2250738585072014e-308;
    // Where the first derivative vanishes, the first non-zero one of orders 2 to 9 gives the
    // direction.
    for (Standard_Integer j = 2; aV.Magnitude() <= aMin && j <= 9; ++j)
      aV = myBaseCurve->DN(theT, j);
    const Standard_Real aMag = aV.Magnitude();
    if (aMag <= aMin)
    {
      myStatus = 13;
      return aP;
    }
    return gp_Pnt2d(aP.XY() + gp_XY(aV.Y(), -aV.X()) * (myOffset / aMag));
  }

  // A coordinate peaks at an end of the range or where its derivative is zero, so the ends go in
  // first and the stationary points of x and y follow. These are solved on the base conic but
  // evaluated through BaseValue: shifting along the normal keeps the tangent direction, so they
  // are stationary for the offset curve too.
  void AddLineOrConic()
  {
    myBox.Add(BaseValue(myT1));
    myBox.Add(BaseValue(myT2));
    if (myBaseKind == 0)
      return;
    if (Precision::IsNegativeInfinite(myT1) && Precision::IsPositiveInfinite(myT2))
      return;
    const Handle(Geom2d_Conic) aConic = Handle(Geom2d_Conic)::DownCast(myBaseCurve);
    const gp_Ax22d&            aPos   = aConic->Position();
    const gp_XY                aX = aPos.XDirection().XY(), aY = aPos.YDirection().XY();
    for (Standard_Integer i = 1; i <= 2; ++i)
    {
      const Standard_Real xi = aX.Coord(i), yi = aY.Coord(i);
      if (myBaseKind == 1 || myBaseKind == 2)
      {
        // A cos t xi + B sin t yi is stationary where tan t = B yi / (A xi).
        Standard_Real anA, aB;
        if (myBaseKind == 1)
          anA = aB = Handle(Geom2d_Circle)::DownCast(aConic)->Radius();
        else
        {
          const Handle(Geom2d_Ellipse) anE = Handle(Geom2d_Ellipse)::DownCast(aConic);
          anA                              = anE->MajorRadius();
          aB                               = anE->MinorRadius();
        }
        const Standard_Real a = anA * xi, b = aB * yi;
        if (a == 0.0 && b == 0.0)
          continue;
        // The coordinate has its maximum at t0 and its minimum half a turn later.
        const Standard_Real t0 = std::atan2(b, a);
        for (Standard_Integer k = 0; k < 2; ++k)
        {
          const Standard_Real tk = t0 + k * M_PI;
          // The first parameter congruent to tk that is not below myT1.
          const Standard_Real t = tk + std::ceil((myT1 - tk) / THE_2PI) * THE_2PI;
          // One representative is enough, since the point repeats after a full turn. With myT1 = 4
          // and tk = Pi, t becomes 3 Pi, about 9.42, and counts only if myT2 reaches it.
          if (t >= myT1 && t <= myT2)
            myBox.Add(BaseValue(t));
        }
      }
      else if (myBaseKind == 3)
      {
        const Handle(Geom2d_Hyperbola) aH = Handle(Geom2d_Hyperbola)::DownCast(aConic);
        const Standard_Real            a = aH->MajorRadius() * xi, b = aH->MinorRadius() * yi;
        // a cosh t + b sinh t is stationary where tanh t = -b / a, which has a solution only for
        // |b| < |a|. For a = 2 and b = 1, t is about -0.549.
        if (std::abs(b) < std::abs(a))
        {
          const Standard_Real t = std::atanh(-b / a);
          if (myT1 < t && t < myT2)
            myBox.Add(BaseValue(t));
        }
      }
      else
      {
        const Standard_Real f = Handle(Geom2d_Parabola)::DownCast(aConic)->Focal();
        // t * t / (4 f) xi + t yi is stationary at -2 f yi / xi: f = 1, xi = 0.6 and yi = 0.8 give
        // about -2.67. With xi near zero the coordinate is practically linear in t and the ends
        // suffice.
        if (f > 0.0 && std::abs(xi) >= 1e-12)
        {
          const Standard_Real t = -2.0 * f * yi / xi;
          if (myT1 < t && t < myT2)
            myBox.Add(BaseValue(t));
        }
      }
    }
  }

  void AddPoles()
  {
    // The poles of the base do not bound the shifted curve, so the full curve is sampled instead.
    if (myHasOffset)
    {
      const Handle(Geom2d_Curve)& aC = myCurve;
      addSamples([&aC](const Standard_Real t) { return aC->Value(t); }, myT1, myT2, myBox);
      return;
    }
    const Standard_Real F = myBaseCurve->FirstParameter(), L = myBaseCurve->LastParameter();
    // For a curve on [0, 1], the range [-1, 0.5] is clipped to [0, 0.5], while [2, 3] turns into
    // the reversed pair 2, 1 and skips the cut below.
    const Standard_Real u1 = myT1 > F ? myT1 : F, u2 = myT2 < L ? myT2 : L;
    Handle(Geom2d_Curve) aC = myBaseCurve;
    if (u1 == u2)
    {
      myBox.Add(aC->Value(u1));
      return;
    }
    // A range outside the curve's own keeps the whole curve.
    if (u1 < u2 && (u1 != F || u2 != L))
    {
      // Segment changes the curve in place, so it works on a copy and the caller's geometry stays
      // as it was.
      aC = Handle(Geom2d_Curve)::DownCast(myBaseCurve->Copy());
      if (myBaseKind == 5)
        Handle(Geom2d_BezierCurve)::DownCast(aC)->Segment(u1, u2);
      else
        Handle(Geom2d_BSplineCurve)::DownCast(aC)->Segment(u1, u2);
    }
    // With positive weights the curve lies in the convex hull of its poles, so a box around the
    // poles contains it.
    if (myBaseKind == 5)
    {
      const Handle(Geom2d_BezierCurve) aBz = Handle(Geom2d_BezierCurve)::DownCast(aC);
      for (Standard_Integer i = 1; i <= aBz->NbPoles(); ++i)
        myBox.Add(aBz->Pole(i));
    }
    else
    {
      const Handle(Geom2d_BSplineCurve) aBs = Handle(Geom2d_BSplineCurve)::DownCast(aC);
      for (Standard_Integer i = 1; i <= aBs->NbPoles(); ++i)
        myBox.Add(aBs->Pole(i));
    }
  }

  Handle(Geom2d_Curve) myCurve;
  Bnd_Box2d            myBox;
  Standard_Integer     myStatus = -1;
  Handle(Geom2d_Curve) myBaseCurve;
  Standard_Real        myOffset    = 0.0;
  Standard_Boolean     myHasOffset = Standard_False;
  Standard_Real        myT1 = 0.0, myT2 = 0.0;
  Standard_Integer     myBaseKind = 7;
};
} // namespace

void BndLib_Add2dCurve::Add(const Adaptor2d_Curve2d& C, const Standard_Real Tol, Bnd_Box2d& B)
{
  Add(C, C.FirstParameter(), C.LastParameter(), Tol, B);
}

void BndLib_Add2dCurve::Add(const Adaptor2d_Curve2d& C, const Standard_Real U1, const Standard_Real U2,
                            const Standard_Real Tol, Bnd_Box2d& B)
{
  if (const Geom2dAdaptor_Curve* aGC = dynamic_cast<const Geom2dAdaptor_Curve*>(&C))
  {
    Add(aGC->Curve(), U1, U2, Tol, B);
    return;
  }
  if (std::isnan(U1) || std::isnan(U2) || !std::isfinite(Tol) || !BndLib_FiniteData::IsFinite(C))
    Standard_ConstructionError::Raise("BndLib_Add2dCurve::Add - Non-finite data");
  // A fresh box keeps the sampling allowance away from what B already held.
  Bnd_Box2d aLocal;
  addSamples([&C](const Standard_Real t) { return C.Value(t); }, U1, U2, aLocal);
  B.Add(aLocal);
  B.Enlarge(Tol);
}

void BndLib_Add2dCurve::Add(const Handle(Geom2d_Curve)& C, const Standard_Real Tol, Bnd_Box2d& B)
{
  // A null curve has no parameters to ask for, yet the box still grows by Tol, as in the overload
  // with a range.
  if (C.IsNull())
  {
    B.Enlarge(Tol);
    return;
  }
  Add(C, C->FirstParameter(), C->LastParameter(), Tol, B);
}

void BndLib_Add2dCurve::Add(const Handle(Geom2d_Curve)& C, const Standard_Real U1, const Standard_Real U2,
                            const Standard_Real Tol, Bnd_Box2d& B)
{
  if (!C.IsNull()
      && (std::isnan(U1) || std::isnan(U2) || !std::isfinite(Tol) || !BndLib_FiniteData::IsFinite(Geom2dAdaptor_Curve(C))))
    Standard_ConstructionError::Raise("BndLib_Add2dCurve::Add - Non-finite data");
  BndLib_Box2dCurve aBC;
  aBC.SetCurve(C);
  aBC.SetRange(U1, U2);
  aBC.Perform();
  // A null curve or U1 > U2 leaves the helper's box void, so B then gets only the tolerance.
  B.Add(aBC.Box());
  B.Enlarge(Tol);
}
