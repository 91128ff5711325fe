/*
 * Turns a path and its section curves into a row of B-spline sections that share one shape. Init
 * stores the curves and a type code, and Perform chooses the number of sections and, for the
 * carried kinds, a list of placements from section 1. Section then starts from the stored first
 * section, blends it with the last one when there are two, and applies the placement. The guided
 * form, type 0, stores no placements and builds an arc from the adaptors at each request.
 * GetShape, Knots and Mults give the shape that callers size their arrays by.
 */
#include <GeomFill_SweepSectionGenerator.hxx>

#include <ElCLib.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GeomAdaptor.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <GeomFill_Profiler.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_RangeError.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// A B-spline is copied, so that later changes such as SetNotPeriodic do not reach the caller's
// curve; another kind of curve is converted with the given parameterisation.
Handle(Geom_BSplineCurve) toBSpline(const Handle(Geom_Curve)& C, const Convert_ParameterisationType Kind)
{
  Handle(Geom_BSplineCurve) B = Handle(Geom_BSplineCurve)::DownCast(C);
  if (!B.IsNull())
    return Handle(Geom_BSplineCurve)::DownCast(B->Copy());
  return GeomConvert::CurveToBSplineCurve(C, Kind);
}

// Opening a periodic curve writes out its end poles, so both sections of a pair reach the profiler
// in non-periodic form.
Handle(Geom_BSplineCurve) toSection(const Handle(Geom_Curve)& C)
{
  Handle(Geom_BSplineCurve) B = toBSpline(C, Convert_QuasiAngular);
  if (B->IsPeriodic())
    B->SetNotPeriodic();
  return B;
}

// Curve Index of a profiler that has made its curves compatible.
Handle(Geom_BSplineCurve) profile(const GeomFill_Profiler& Prof, const Standard_Integer Index)
{
  TColgp_Array1OfPnt      Poles(1, Prof.NbPoles());
  TColStd_Array1OfReal    Weights(1, Prof.NbPoles()), Knots(1, Prof.NbKnots());
  TColStd_Array1OfInteger Mults(1, Prof.NbKnots());
  Prof.Poles(Index, Poles);
  Prof.Weights(Index, Weights);
  Prof.KnotsAndMults(Knots, Mults);
  return new Geom_BSplineCurve(Poles, Weights, Knots, Mults, Prof.Degree(), Prof.IsPeriodic());
}

// 2^-52, the distance from 1.0 to the next double.
constexpr Standard_Real THE_EPSILON = DBL_EPSILON;
} // namespace

// Type -1 means that no Init has run; the Init methods set 0 for the guided form and 1 to 6 for
// the carried kinds.
GeomFill_SweepSectionGenerator::GeomFill_SweepSectionGenerator()
    : myRadius(0.0), myNbSections(0), myType(-1), myPolynomial(Standard_False)
{
}

GeomFill_SweepSectionGenerator::GeomFill_SweepSectionGenerator(const Handle(Geom_Curve)& Path,
                                                               const Standard_Real Radius)
    : GeomFill_SweepSectionGenerator()
{
  Init(Path, Radius);
}

GeomFill_SweepSectionGenerator::GeomFill_SweepSectionGenerator(const Handle(Geom_Curve)& Path,
                                                               const Handle(Geom_Curve)& FirstSect)
    : GeomFill_SweepSectionGenerator()
{
  Init(Path, FirstSect);
}

GeomFill_SweepSectionGenerator::GeomFill_SweepSectionGenerator(const Handle(Geom_Curve)& Path,
                                                               const Handle(Geom_Curve)& FirstSect,
                                                               const Handle(Geom_Curve)& LastSect)
    : GeomFill_SweepSectionGenerator()
{
  Init(Path, FirstSect, LastSect);
}

GeomFill_SweepSectionGenerator::GeomFill_SweepSectionGenerator(const Handle(Adaptor3d_HCurve)& Path,
                                                               const Handle(Adaptor3d_HCurve)& Curve1,
                                                               const Handle(Adaptor3d_HCurve)& Curve2,
                                                               const Standard_Real Radius)
    : GeomFill_SweepSectionGenerator()
{
  Init(Path, Curve1, Curve2, Radius);
}

// FirstKind is 1 for a radius, 2 for one section and 3 for two; a circular path adds 3, giving 4
// to 6. The axis is read from the curve as given, since the B-spline made at the end no longer
// tells that it was a circle.
void GeomFill_SweepSectionGenerator::initPath(const Handle(Geom_Curve)& Path, const Standard_Integer FirstKind)
{
  GeomAdaptor_Curve AC(Path);
  if (AC.GetType() == GeomAbs_Circle)
  {
    myType         = FirstKind + 3;
    myCircPathAxis = AC.Circle().Axis();
  }
  else
  {
    myType         = FirstKind;
    myCircPathAxis = gp_Ax1();
  }
  myPath = toBSpline(Path, Convert_TgtThetaOver2);
}

// The circle section is not made here but in Perform, which reads the path's start point and
// tangent, so GetShape and Knots have to wait for Perform as well.
void GeomFill_SweepSectionGenerator::Init(const Handle(Geom_Curve)& Path, const Standard_Real Radius)
{
  myRadius = Radius;
  initPath(Path, 1);
}

void GeomFill_SweepSectionGenerator::Init(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect)
{
  myRadius = 0.0;
  initPath(Path, 2);
  myFirstSect = toSection(FirstSect);
}

void GeomFill_SweepSectionGenerator::Init(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect,
                                          const Handle(Geom_Curve)& LastSect)
{
  myRadius = 0.0;
  initPath(Path, 3);
  myFirstSect = toSection(FirstSect);
  myLastSect  = toSection(LastSect);
  // The profiler gives both curves the same degree, knots and multiplicities, hence equal pole
  // counts. Section relies on this when it blends the two pole by pole.
  GeomFill_Profiler Prof;
  Prof.AddCurve(myFirstSect);
  Prof.AddCurve(myLastSect);
  Prof.Perform(Precision::Confusion());
  myFirstSect = profile(Prof, 1);
  myLastSect  = profile(Prof, 2);
}

// The adaptors are kept to evaluate the arcs, while the B-spline made from the path serves only
// for the section count and for Parameter.
void GeomFill_SweepSectionGenerator::Init(const Handle(Adaptor3d_HCurve)& Path,
                                          const Handle(Adaptor3d_HCurve)& Curve1,
                                          const Handle(Adaptor3d_HCurve)& Curve2, const Standard_Real Radius)
{
  myType         = 0;
  myRadius       = Radius;
  myAdpPath      = Path;
  myAdpFirstSect = Curve1;
  myAdpLastSect  = Curve2;
  myCircPathAxis = gp_Ax1();
  myPath         = GeomConvert::CurveToBSplineCurve(GeomAdaptor::MakeCurve(Path->Curve()), Convert_TgtThetaOver2);
}

void GeomFill_SweepSectionGenerator::Perform(const Standard_Boolean Polynomial)
{
  myPolynomial = Polynomial;
  myTrsfs.Clear();
  // At least 21 sections per knot span: a path with 4 knots has 3 spans and gets 63.
  myNbSections = 21 * (myPath->NbKnots() - 1);

  const Standard_Real U1 = myPath->FirstParameter();
  const Standard_Real U2 = myPath->LastParameter();
  {
    const gp_Pnt        P1 = myPath->Value(U1), P2 = myPath->Value(0.5 * (U1 + U2)), P3 = myPath->Value(U2);
    // The tolerance follows the path's size, taken as two chords: chords adding up to 100 give
    // 0.001. The sampler can only raise the count; its points are not used, as the sections stay
    // evenly spaced in the path parameter.
    const Standard_Real Deflection = 1.0e-5 * (P1.Distance(P2) + P2.Distance(P3));
    // A closed path whose middle meets its ends has no length scale to
    // sample with.
    if (Deflection > Precision::Confusion())
    {
      GeomAdaptor_Curve             AC(myPath);
      GCPnts_QuasiUniformDeflection Samp(AC, Deflection, GeomAbs_C1);
      if (Samp.IsDone() && Samp.NbPoints() > myNbSections)
        myNbSections = Samp.NbPoints();
    }
  }
  const Standard_Integer n  = myNbSections;
  const Standard_Real    DU = (U2 - U1) / (n - 1);
  // The last offset is returned as the full range instead of a product, so rounding cannot move
  // the last section off the path's end.
  auto offset = [&](const Standard_Integer i) { return i == n ? U2 - U1 : (i - 1) * DU; };

  gp_Pnt PRef;
  gp_Vec TRef;
  myPath->D1(U1, PRef, TRef);

  if (myType == 1 || myType == 4)
  {
    // The circle is centred on the path's start with the tangent as its normal, so that tangent
    // must not be null.
    Handle(Geom_Circle) C = new Geom_Circle(gp_Ax2(PRef, gp_Dir(TRef)), myRadius);
    Handle(Geom_TrimmedCurve) T = new Geom_TrimmedCurve(C, 0.0, 6.283185307179586);
    myFirstSect = GeomConvert::CurveToBSplineCurve(T, Convert_QuasiAngular);
  }

  if (myType >= 1 && myType <= 3)
  {
    // Acc carries section 1 to section j. Each step first translates the previous path point to
    // the new one, then turns the old tangent onto the new one about that point. PreMultiply puts
    // the new step after the earlier ones, so the order of both products matters.
    gp_Trsf Acc;
    for (Standard_Integer j = 2; j <= n; ++j)
    {
      const Standard_Real U = j == n ? U2 : U1 + offset(j);
      gp_Pnt              P;
      gp_Vec              T;
      myPath->D1(U, P, T);
      gp_Trsf Trans;
      Trans.SetTranslation(PRef, P);
      gp_Trsf Rot;
      // Parallel or opposite tangents have a null cross product and so give no axis; the step is
      // then a pure translation.
      if (!TRef.IsParallel(T, Precision::Angular()))
      {
        const gp_Vec Axis = TRef ^ T;
        Rot.SetRotation(gp_Ax1(P, gp_Dir(Axis)), TRef.AngleWithRef(T, Axis));
      }
      gp_Trsf Step = Rot;
      Step.Multiply(Trans);
      Acc.PreMultiply(Step);
      myTrsfs.Append(Acc);
      PRef = P;
      TRef = T;
    }
  }
  else if (myType >= 4)
  {
    // Each rotation is taken directly from section 1, so no error builds up from step to step. The
    // path's parameter range is an angle in radians: a quarter circle with 21 sections has a step
    // of pi/40, and section 11 is turned by pi/4.
    for (Standard_Integer k = 2; k <= n; ++k)
    {
      gp_Trsf R;
      R.SetRotation(myCircPathAxis, offset(k));
      myTrsfs.Append(R);
    }
  }
}

void GeomFill_SweepSectionGenerator::GetShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots,
                                              Standard_Integer& Degree, Standard_Integer& NbPoles2d) const
{
  NbPoles2d = 0;
  if (myType == 0)
  {
    // One span of degree 6 with 7 poles; two knots of multiplicity 7 satisfy 14 = 7 + 6 + 1. Knots
    // and Mults must stay in agreement with these values.
    NbPoles = 7;
    NbKnots = 2;
    Degree  = 6;
    return;
  }
  NbPoles = myFirstSect->NbPoles();
  NbKnots = myFirstSect->NbKnots();
  Degree  = myFirstSect->Degree();
}

void GeomFill_SweepSectionGenerator::Knots(TColStd_Array1OfReal& TKnots) const
{
  if (myType == 0)
  {
    TKnots(1) = 0.0;
    TKnots(2) = 1.0;
    return;
  }
  myFirstSect->Knots(TKnots);
}

void GeomFill_SweepSectionGenerator::Mults(TColStd_Array1OfInteger& TMults) const
{
  if (myType == 0)
  {
    TMults(1) = TMults(2) = 7;
    return;
  }
  myFirstSect->Multiplicities(TMults);
}

// Poles and Weigths must start at index 1 and have the size given by GetShape. Section 1 of the
// carried kinds is returned as stored, without a placement.
void GeomFill_SweepSectionGenerator::Section(const Standard_Integer P, TColgp_Array1OfPnt& Poles,
                                             TColgp_Array1OfPnt2d&, TColStd_Array1OfReal& Weigths) const
{
  const Standard_Integer n = myNbSections;
  if (myType != 0)
  {
    myFirstSect->Poles(Poles);
    myFirstSect->Weights(Weigths);
    if (P > 1)
    {
      if (myType == 3 || myType == 6)
      {
        // With 21 sections, section 6 takes 15/20 of the first curve and 5/20 of the last, and
        // section 21 is wholly the last. The blend comes before the placement because both curves
        // are given at the path's start.
        const Standard_Real a = Standard_Real(n - P), b = Standard_Real(P - 1), d = Standard_Real(n - 1);
        for (Standard_Integer i = 1; i <= myFirstSect->NbPoles(); ++i)
        {
          Poles(i).SetXYZ((a * Poles(i).XYZ() + b * myLastSect->Pole(i).XYZ()) / d);
          Weigths(i) = (a * Weigths(i) + b * myLastSect->Weight(i)) / d;
        }
      }
      // The list starts at section 2, hence P - 1.
      const gp_Trsf& T = myTrsfs(P - 1);
      for (Standard_Integer i = Poles.Lower(); i <= Poles.Upper(); ++i)
        Poles(i).Transform(T);
    }
    return;
  }

  // The arc about the path point from the first guide towards the second.
  const Standard_Real v  = Standard_Real(P - 1) / Standard_Real(n - 1);
  // The three curves correspond by the fraction of their own ranges. For section 6 of 21 the
  // fraction is 0.25: a path over 0 to 8 is read at 2, a guide over 10 to 20 at 12.5.
  const Standard_Real f  = myAdpPath->FirstParameter(), l = myAdpPath->LastParameter();
  const Standard_Real UP = (1.0 - v) * f + v * l;
  gp_Pnt              PP;
  gp_Vec              TP;
  myAdpPath->D1(UP, PP, TP);
  const Standard_Real t  = (UP - f) / (l - f);
  const gp_Pnt        Q1 = myAdpFirstSect->Value((1.0 - t) * myAdpFirstSect->FirstParameter() +
                                                 t * myAdpFirstSect->LastParameter());
  const gp_Pnt        Q2 = myAdpLastSect->Value((1.0 - t) * myAdpLastSect->FirstParameter() +
                                                t * myAdpLastSect->LastParameter());
  Standard_Real Angle = 0.0;
  gp_Ax2        Frame;
  if (Q1.Distance(Q2) >= Precision::Confusion())
  {
    const gp_Vec V1(PP, Q1), V2(PP, Q2);
    const gp_Vec N = V1 ^ V2;
    // The cross product's length is the product of both lengths and the sine of the angle, so this
    // tests the sine alone, whatever the radius.
    if (N.Magnitude() > Precision::Confusion() * V1.Magnitude() * V2.Magnitude())
    {
      // The X axis points at the first guide, so the arc starts there at 0, and the normal V1 ^ V2
      // puts the second guide between 0 and pi. V1 along X and V2 along Y give Z and an angle of
      // pi/2.
      Frame = gp_Ax2(PP, gp_Dir(N), gp_Dir(V1));
      Angle = ElCLib::CircleParameter(Frame, Q2);
    }
    else
    {
      // Opposite guides: half an arc, turning about the path's tangent.
      Frame = gp_Ax2(PP, gp_Dir(TP), gp_Dir(V1));
      Angle = M_PI;
    }
  }
  // Guides that meet leave no arc to convert, so the section shrinks to one point, with the same
  // number of poles as the others.
  if (Angle < Precision::Angular())
  {
    for (Standard_Integer i = Poles.Lower(); i <= Poles.Upper(); ++i)
    {
      Poles(i)   = Q1;
      Weigths(i) = 1.0;
    }
    return;
  }
  // The arc has the stored radius, so it passes through the guide points only where they lie at
  // that distance from the path point. Just its poles and weights are taken; its knots are
  // dropped, as Knots reports 0 and 1 for the guided form.
  Handle(Geom_TrimmedCurve) Arc = new Geom_TrimmedCurve(new Geom_Circle(Frame, myRadius), 0.0, Angle);
  Handle(Geom_BSplineCurve) B =
      GeomConvert::CurveToBSplineCurve(Arc, myPolynomial ? Convert_Polynomial : Convert_QuasiAngular);
  B->Poles(Poles);
  B->Weights(Weigths);
}

// The poles and weights are filled even when the answer is false; the derivative arrays are then
// left untouched.
Standard_Boolean GeomFill_SweepSectionGenerator::Section(const Standard_Integer P, TColgp_Array1OfPnt& Poles,
                                                         TColgp_Array1OfVec& DPoles, TColgp_Array1OfPnt2d& Poles2d,
                                                         TColgp_Array1OfVec2d&, TColStd_Array1OfReal& Weigths,
                                                         TColStd_Array1OfReal& DWeigths) const
{
  Section(P, Poles, Poles2d, Weigths);
  if (myType == 0 || (P != 1 && P != myNbSections))
    return Standard_False;

  const Standard_Real U = P == 1 ? myPath->FirstParameter() : myPath->LastParameter();
  gp_Pnt              PP;
  gp_Vec              D1, D2;
  myPath->D2(U, PP, D1, D2);
  const Standard_Real Speed = D1.Magnitude();
  if (Speed < THE_EPSILON)
    return Standard_False;
  const gp_Vec        T = D1 / Speed;
  // Removing the part of D2 along the tangent leaves the turning part; its length over the squared
  // speed is the curvature. A turning part of 8 at speed 4 gives 8/16 = 0.5.
  gp_Vec              N = D2 - (D2 * T) * T;
  const Standard_Real Curvature = N.Magnitude() / (Speed * Speed);
  if (Curvature < THE_EPSILON)
  {
    // On a straight stretch the section only translates, so its poles all move with the path's own
    // derivative. The branch also avoids dividing by a null curvature.
    DPoles.Init(D1);
  }
  else
  {
    // Each pole turns about the centre of curvature at the angular speed
    // of the path, curvature times speed.
    N.Normalize();
    const gp_Pnt        Centre(PP.XYZ() + N.XYZ() / Curvature);
    const Standard_Real Omega = Curvature * Speed;
    for (Standard_Integer i = Poles.Lower(); i <= Poles.Upper(); ++i)
    {
      // Continuing with curvature 0.5 and speed 4, the centre is 2 away and Omega is 2. A pole on
      // the path point has x = 0 and y = -2, which gives 4 * T, the path's own derivative.
      const gp_Vec        V(Centre, Poles(i));
      const Standard_Real x = V * T, y = V * N;
      DPoles(i)             = Omega * (x * N - y * T);
    }
  }
  DWeigths.Init(0.0);
  return Standard_True;
}

// Valid indices run from 1 to NbSections() - 1 once a carried kind is performed. The guided form
// has no placements, so index 1 already throws there.
const gp_Trsf& GeomFill_SweepSectionGenerator::Transformation(const Standard_Integer Index) const
{
  if (Index > myTrsfs.Length())
    throw Standard_RangeError("GeomFill_SweepSectionGenerator::Transformation");
  return myTrsfs(Index);
}

// Needs Perform, which sets the section count. The ends are returned exactly, free of rounding; in
// between, section 6 of 21 on a path over 0 to 2 lies at (15 * 0 + 5 * 2) / 20 = 0.5.
Standard_Real GeomFill_SweepSectionGenerator::Parameter(const Standard_Integer P) const
{
  const Standard_Real U1 = myPath->FirstParameter(), U2 = myPath->LastParameter();
  if (P == 1)
    return U1;
  if (P == myNbSections)
    return U2;
  return ((myNbSections - P) * U1 + (P - 1) * U2) / (myNbSections - 1);
}
