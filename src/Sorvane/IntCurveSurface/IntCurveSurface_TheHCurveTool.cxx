#include <IntCurveSurface_TheHCurveTool.hxx>

#include <Geom_BSplineCurve.hxx>
#include <gp_Lin.hxx>

#include <vector>

namespace
{
// The largest deflection of the sample chords of a B-spline, relative to
// the size of its points' box.
const Standard_Real THE_RELATIVE_DEFLECTION = 0.01;

// The count of a curve type without the B-spline rule, before the cap.
Standard_Real typeCount(const Handle(Adaptor3d_HCurve)& C)
{
  switch (C->GetType())
  {
    case GeomAbs_Line:
      return 2.0;
    case GeomAbs_BezierCurve:
      return C->NbPoles() + 3.0;
    default:
      return 10.0;
  }
}

Standard_Integer capped(const Standard_Real theCount)
{
  return theCount > 50.0 ? 50 : Standard_Integer(theCount);
}

// theCount parameters from theU0 to theU1, the step accumulated, the last
// one exactly theU1.
void uniform(const Standard_Real theU0, const Standard_Real theU1, const Standard_Integer theCount,
             TColStd_Array1OfReal& thePars, const Standard_Integer theLower)
{
  const Standard_Real aStep = (theU1 - theU0) / (theCount - 1);
  Standard_Real       aU    = theU0;
  for (Standard_Integer i = 0; i + 1 < theCount; ++i, aU += aStep)
    thePars(theLower + i) = aU;
  thePars(theLower + theCount - 1) = theU1;
}
} // namespace

Standard_Integer IntCurveSurface_TheHCurveTool::NbSamples(const Handle(Adaptor3d_HCurve)& C, const Standard_Real theU0,
                                                          const Standard_Real theU1)
{
  if (C->GetType() != GeomAbs_BSplineCurve)
    return capped(typeCount(C));
  const Standard_Real aCount =
      Standard_Real(C->NbKnots()) * C->Degree() * (C->LastParameter() - C->FirstParameter()) / (theU1 - theU0);
  return aCount >= 2.0 ? capped(aCount) : 2;
}

void IntCurveSurface_TheHCurveTool::SamplePars(const Handle(Adaptor3d_HCurve)& C, const Standard_Real theU0,
                                               const Standard_Real theU1, const Standard_Real theDefl,
                                               const Standard_Integer theMinCount,
                                               Handle(TColStd_HArray1OfReal)& thePars)
{
  if (C->GetType() != GeomAbs_BSplineCurve)
  {
    const Standard_Integer n = Max(capped(typeCount(C)), 2);
    thePars                  = new TColStd_HArray1OfReal(1, n);
    uniform(theU0, theU1, n, thePars->ChangeArray1(), 1);
    return;
  }

  // Candidates: the knot spans within [theU0, theU1] cut into Degree steps,
  // or theMinCount uniform parameters when they are fewer.
  const Handle(Geom_BSplineCurve) aBS = C->BSpline();
  const Standard_Integer          aDeg = aBS->Degree();
  Standard_Integer                i1 = aBS->FirstUKnotIndex(), i2 = aBS->LastUKnotIndex();
  for (Standard_Integer i = i1; i < i2; ++i)
    if (aBS->Knot(i) <= theU0 && theU0 < aBS->Knot(i + 1))
    {
      i1 = i;
      break;
    }
  for (Standard_Integer i = i2; i > i1; --i)
    if (aBS->Knot(i - 1) < theU1 && theU1 <= aBS->Knot(i))
    {
      i2 = i;
      break;
    }
  Standard_Integer M = (i2 - i1) * aDeg + 1;
  std::vector<Standard_Real> aCand;
  if (M < theMinCount)
  {
    M = Max(theMinCount, 2);
    aCand.resize(size_t(M));
    const Standard_Real aStep = (theU1 - theU0) / (M - 1);
    Standard_Real       aU    = theU0;
    for (Standard_Integer i = 0; i + 1 < M; ++i, aU += aStep)
      aCand[size_t(i)] = aU;
    aCand[size_t(M - 1)] = theU1;
  }
  else
  {
    aCand.reserve(size_t(M));
    Standard_Real aStart = theU0;
    for (Standard_Integer k = i1 + 1; k <= i2; ++k)
    {
      const Standard_Real anEnd  = k < i2 ? aBS->Knot(k) : theU1;
      const Standard_Real aStep  = (anEnd - aStart) / aDeg;
      for (Standard_Integer s = 0; s < aDeg; ++s)
        aCand.push_back(aStart + s * aStep);
      aStart = anEnd;
    }
    aCand.push_back(theU1);
  }

  // Selection by deflection (1-based positions into the candidates).
  std::vector<gp_Pnt> aPnt(size_t(M) + 1);
  std::vector<char>   isSel(size_t(M) + 1, 0);
  // Evaluated on the B-spline directly: a few candidates a span, in order,
  // cost the adaptor a span cache built for each span.
  for (Standard_Integer i = 1; i <= M; ++i)
    aBS->D0(aCand[size_t(i - 1)], aPnt[size_t(i)]);
  // The deflection asked, but never above a hundredth of the size of the
  // candidates' box: a curve smaller than a few times theDefl would
  // otherwise keep a handful of chords across all its turns.
  gp_XYZ aLo = aPnt[1].XYZ(), aHi = aLo;
  for (Standard_Integer i = 2; i <= M; ++i)
  {
    const gp_XYZ& aP = aPnt[size_t(i)].XYZ();
    aLo.SetCoord(Min(aLo.X(), aP.X()), Min(aLo.Y(), aP.Y()), Min(aLo.Z(), aP.Z()));
    aHi.SetCoord(Max(aHi.X(), aP.X()), Max(aHi.Y(), aP.Y()), Max(aHi.Z(), aP.Z()));
  }
  const Standard_Real aDefl = Min(theDefl, THE_RELATIVE_DEFLECTION * (aHi - aLo).Modulus());
  const Standard_Real aDf2  = Max(aDefl * aDefl, 1e-9);
  const Standard_Real aTol = Max(0.01 * aDf2, 1e-9);
  isSel[1] = isSel[size_t(M)] = 1;
  Standard_Integer aNbSel = 2;
  for (Standard_Integer i = 1; i < M - 1;)
  {
    if (isSel[size_t(i + 1)])
    {
      ++i;
      continue;
    }
    const gp_Pnt&    aP1 = aPnt[size_t(i)];
    Standard_Integer j   = i + 2;
    for (; j <= M; ++j)
    {
      if (aP1.SquareDistance(aPnt[size_t(j)]) <= aTol)
        continue;
      // Distinct points (apart by more than aTol): the line through
      // them, its direction normalised once.
      const gp_Lin     aLine(aP1, gp_Dir(aPnt[size_t(j)].XYZ() - aP1.XYZ()));
      Standard_Boolean isOk  = Standard_True;
      for (Standard_Integer k = i + 1; k < j && isOk; ++k)
        isOk = !isSel[size_t(k)] && aLine.SquareDistance(aPnt[size_t(k)]) <= aDf2;
      if (!isOk)
      {
        isSel[size_t(j - 1)] = 1;
        ++aNbSel;
        i = j - 1;
        break;
      }
      if (isSel[size_t(j)])
      {
        i = j;
        break;
      }
    }
    if (j >= M)
      break;
  }

  if (aNbSel < 5)
  {
    thePars = new TColStd_HArray1OfReal(1, 5);
    uniform(theU0, theU1, 5, thePars->ChangeArray1(), 1);
    return;
  }
  thePars            = new TColStd_HArray1OfReal(1, aNbSel);
  Standard_Integer n = 0;
  for (Standard_Integer i = 1; i <= M; ++i)
    if (isSel[size_t(i)])
      thePars->SetValue(++n, aCand[size_t(i - 1)]);
}
