#include <GeomFill_AppSurf.hxx>

#include <BSplCLib.hxx>
#include <GeomFill_SectionGenerator.hxx>
#include <StdFail_NotDone.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <vector>

GeomFill_AppSurf::GeomFill_AppSurf(const Standard_Integer Degmin, const Standard_Integer Degmax,
                                   const Standard_Real Tol3d, const Standard_Real Tol2d, const Standard_Integer NbIt,
                                   const Standard_Boolean KnownParameters)
    : myDone(Standard_False),
      myDegMin(Degmin),
      myDegMax(Degmax),
      myTol3d(Tol3d),
      myTol2d(Tol2d),
      myNbIt(NbIt),
      myKnownParams(KnownParameters),
      myUDegree(0),
      myVDegree(0)
{
}

void GeomFill_AppSurf::Perform(const Handle(GeomFill_Line)& Lin, GeomFill_SectionGenerator& SecGen,
                               const Standard_Boolean)
{
  myDone                 = Standard_False;
  const Standard_Integer N = Lin->NbPoints();
  if (N < 2)
    return;

  Standard_Integer NU = 0, NK = 0, aUDeg = 0, aNb2d = 0;
  SecGen.GetShape(NU, NK, aUDeg, aNb2d);

  // Homogeneous pole rows of every section: (w x, w y, w z, w) per U pole.
  const Standard_Integer aDim = 4 * NU;
  TColStd_Array1OfReal   aRows(1, N * aDim);
  TColgp_Array1OfPnt     aP(1, NU);
  TColgp_Array1OfPnt2d   aP2d(1, std::max(aNb2d, 1));
  TColStd_Array1OfReal   aW(1, NU);
  for (Standard_Integer i = 1; i <= N; i++)
  {
    SecGen.Section(Lin->Point(i), aP, aP2d, aW);
    Standard_Real* aRow = &aRows((i - 1) * aDim + 1);
    for (Standard_Integer j = 1; j <= NU; j++)
    {
      aRow[4 * (j - 1)]     = aW(j) * aP(j).X();
      aRow[4 * (j - 1) + 1] = aW(j) * aP(j).Y();
      aRow[4 * (j - 1) + 2] = aW(j) * aP(j).Z();
      aRow[4 * (j - 1) + 3] = aW(j);
    }
  }

  // Normalised parameters of the sections.
  TColStd_Array1OfReal aT(1, N);
  if (myKnownParams)
  {
    const Standard_Real P1 = SecGen.Parameter(1), PN = SecGen.Parameter(N);
    for (Standard_Integer i = 1; i <= N; i++)
      aT(i) = (SecGen.Parameter(i) - P1) / (PN - P1);
  }
  else
  {
    aT(1) = 0.;
    for (Standard_Integer i = 2; i <= N; i++)
    {
      Standard_Real aChord = 0.;
      for (Standard_Integer j = 0; j < aDim; j++)
      {
        const Standard_Real d = aRows((i - 1) * aDim + j + 1) - aRows((i - 2) * aDim + j + 1);
        aChord += d * d;
      }
      aT(i) = aT(i - 1) + std::sqrt(aChord);
    }
    for (Standard_Integer i = 2; i <= N; i++)
      aT(i) = aT(N) > 0. ? aT(i) / aT(N) : Standard_Real(i - 1) / (N - 1);
  }
  for (Standard_Integer i = 2; i <= N; i++)
    if (!(aT(i) > aT(i - 1)))
      return;

  // Clamped knots of degree d by averaging the parameters.
  const Standard_Integer d       = std::max(1, std::min(myDegMax, N - 1));
  const Standard_Integer aNbKnot = N - d + 1;
  TColStd_Array1OfReal    aVKnots(1, aNbKnot);
  TColStd_Array1OfInteger aVMults(1, aNbKnot);
  aVKnots(1)       = 0.;
  aVKnots(aNbKnot) = 1.;
  aVMults.Init(1);
  aVMults(1)       = d + 1;
  aVMults(aNbKnot) = d + 1;
  for (Standard_Integer k = 2; k < aNbKnot; k++)
  {
    Standard_Real aSum = 0.;
    for (Standard_Integer i = k; i < k + d; i++)
      aSum += aT(i);
    aVKnots(k) = aSum / d;
  }
  TColStd_Array1OfReal aFlat(1, N + d + 1);
  BSplCLib::KnotSequence(aVKnots, aVMults, aFlat);
  TColStd_Array1OfInteger aContacts(1, N);
  aContacts.Init(0);
  Standard_Integer aProblem = 0;
  BSplCLib::Interpolate(d, aFlat, aT, aContacts, aDim, aRows, aProblem);
  if (aProblem != 0)
    return;

  myPoles   = new TColgp_HArray2OfPnt(1, NU, 1, N);
  myWeights = new TColStd_HArray2OfReal(1, NU, 1, N);
  for (Standard_Integer i = 1; i <= N; i++)
  {
    const Standard_Real* aRow = &aRows((i - 1) * aDim + 1);
    for (Standard_Integer j = 1; j <= NU; j++)
    {
      const Standard_Real w = aRow[4 * (j - 1) + 3];
      if (w <= 0.)
        return;
      myWeights->SetValue(j, i, w);
      myPoles->SetValue(j, i, gp_Pnt(aRow[4 * (j - 1)] / w, aRow[4 * (j - 1) + 1] / w, aRow[4 * (j - 1) + 2] / w));
    }
  }
  if (myKnownParams)
    BSplCLib::Reparametrize(SecGen.Parameter(1), SecGen.Parameter(N), aVKnots);

  myUKnots = new TColStd_HArray1OfReal(1, NK);
  myUMults = new TColStd_HArray1OfInteger(1, NK);
  SecGen.Knots(myUKnots->ChangeArray1());
  SecGen.Mults(myUMults->ChangeArray1());
  myVKnots  = new TColStd_HArray1OfReal(aVKnots);
  myVMults  = new TColStd_HArray1OfInteger(aVMults);
  myUDegree = aUDeg;
  myVDegree = d;
  myDone    = Standard_True;
}

void GeomFill_AppSurf::checkDone() const
{
  if (!myDone)
    throw StdFail_NotDone("");
}

void GeomFill_AppSurf::SurfShape(Standard_Integer& UDegree, Standard_Integer& VDegree, Standard_Integer& NbUPoles,
                                 Standard_Integer& NbVPoles, Standard_Integer& NbUKnots,
                                 Standard_Integer& NbVKnots) const
{
  checkDone();
  UDegree  = myUDegree;
  VDegree  = myVDegree;
  NbUPoles = myPoles->ColLength();
  NbVPoles = myPoles->RowLength();
  NbUKnots = myUKnots->Length();
  NbVKnots = myVKnots->Length();
}

Standard_Integer GeomFill_AppSurf::UDegree() const
{
  checkDone();
  return myUDegree;
}

Standard_Integer GeomFill_AppSurf::VDegree() const
{
  checkDone();
  return myVDegree;
}

const TColgp_Array2OfPnt& GeomFill_AppSurf::SurfPoles() const
{
  checkDone();
  return myPoles->Array2();
}

const TColStd_Array2OfReal& GeomFill_AppSurf::SurfWeights() const
{
  checkDone();
  return myWeights->Array2();
}

const TColStd_Array1OfReal& GeomFill_AppSurf::SurfUKnots() const
{
  checkDone();
  return myUKnots->Array1();
}

const TColStd_Array1OfReal& GeomFill_AppSurf::SurfVKnots() const
{
  checkDone();
  return myVKnots->Array1();
}

const TColStd_Array1OfInteger& GeomFill_AppSurf::SurfUMults() const
{
  checkDone();
  return myUMults->Array1();
}

const TColStd_Array1OfInteger& GeomFill_AppSurf::SurfVMults() const
{
  checkDone();
  return myVMults->Array1();
}
