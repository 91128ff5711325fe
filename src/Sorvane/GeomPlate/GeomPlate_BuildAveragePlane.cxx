/*
 * Fits a mean plane, or a line when the points are collinear, to a set of points, and separately
 * maintains sets of normals that fit in one half space. The first constructor derives the normal
 * from the points, then the in-plane axes and the parameter box; the second derives the normal
 * from given normals and takes only the position and X axis from the points. Centre, axes, plane
 * and box are shared members, so they are filled in that order. HalfSpace uses none of them: it
 * works on the caller's two sequences and either updates both or puts both back.
 */
#include <GeomPlate_BuildAveragePlane.hxx>

#include <ElSLib.hxx>
#include <GeomLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <math_Jacobi.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <cfloat>
#include <cmath>

GeomPlate_BuildAveragePlane::GeomPlate_BuildAveragePlane(const Handle(TColgp_HArray1OfPnt)& Pts,
                                                         const Standard_Integer             NbBoundPoints,
                                                         const Standard_Real Tol, const Standard_Integer POption,
                                                         const Standard_Integer NOption)
    : points(Pts), fitTolerance(Tol), nbBoundPoints(NbBoundPoints)
{
  // DefPlan also sets the centre used below, so it has to come first. A null normal means that no
  // plane is built.
  const gp_Vec aNormal = DefPlan(NOption);
  if (aNormal.SquareMagnitude() > 0.0)
  {
    if (POption == 1)
    {
      averagePlane = new Geom_Plane(centre, gp_Dir(aNormal));
      xDirection   = gp_Vec(averagePlane->Position().XDirection());
      yDirection   = gp_Vec(averagePlane->Position().YDirection());
    }
    else
    {
      BasePlan(aNormal);
      // The plane normal is the cross product of the two principal axes and may point opposite to
      // aNormal. BasePlan leaves yDirection null for collinear points, and then the plane handle
      // stays null and the box is not computed.
      if (yDirection.SquareMagnitude() > 0.0)
        averagePlane = new Geom_Plane(gp_Ax3(centre, gp_Dir(xDirection.Crossed(yDirection)), gp_Dir(xDirection)));
    }
    if (!averagePlane.IsNull())
      computeBox(centre);
  }
  if (IsLine())
    averageLine = new Geom_Line(centre, gp_Dir(xDirection));
}

GeomPlate_BuildAveragePlane::GeomPlate_BuildAveragePlane(const TColgp_SequenceOfVec&        Normals,
                                                         const Handle(TColgp_HArray1OfPnt)& Pts)
    : points(Pts)
{
  const Standard_Integer aNb = Normals.Length();
  if (aNb == 0)
    throw Standard_ConstructionError("GeomPlate_BuildAveragePlane : no normal");
  gp_Vec aD;
  // One normal is taken as it is, and two give their bisector. Only three or more need the search
  // below.
  if (aNb == 1)
    aD = Normals(1);
  else if (aNb == 2)
    aD = (Normals(1) + Normals(2)).Normalized();
  else
  {
    // Search about the middle of every pair of normals, in the plane that
    // holds the pair, for the direction whose worst dot product with all the
    // normals is the best.
    Standard_Real aMaxAngle = 0.0;
    for (Standard_Integer i = 1; i < aNb; ++i)
      for (Standard_Integer j = i + 1; j <= aNb; ++j)
        aMaxAngle = std::max(aMaxAngle, Normals(i).Angle(Normals(j)));
    const Standard_Integer aNbSteps = 50;
    // The sweep reaches 0.6 of the widest angle to either side of the middle. For a widest angle
    // of 1 radian the step is 0.012, and as the vector is turned before it is tested, the 101
    // trials run from -0.588 to 0.612.
    const Standard_Real    anA      = 0.6 * aMaxAngle;
    const Standard_Real    aStep    = anA / aNbSteps;
    Standard_Real          aBest    = -DBL_MAX;
    for (Standard_Integer i = 1; i < aNb; ++i)
      for (Standard_Integer j = i + 1; j <= aNb; ++j)
      {
        const gp_Vec aMiddle = (Normals(i) + Normals(j)).Normalized();
        // The axis lies in the plane of the pair, at right angles to the middle. Turning about it
        // therefore tilts the trial direction out of that plane, keeping it equally inclined to
        // two unit normals. gp_Dir needs a non-null cross product, so the two normals of a pair
        // must not be parallel.
        const gp_Ax1 anAxis(gp::Origin(), gp_Dir(aMiddle.Crossed(gp_Vec(gp_Dir(Normals(i).Crossed(Normals(j)))))));
        gp_Vec        aVec      = aMiddle.Rotated(anAxis, -anA);
        gp_Vec        aPairBest = aVec;
        Standard_Real aPairMax  = -DBL_MAX;
        for (Standard_Integer k = 0; k <= 2 * aNbSteps; ++k)
        {
          aVec.Rotate(anAxis, aStep);
          Standard_Real aLeast = DBL_MAX;
          for (Standard_Integer l = 1; l <= aNb; ++l)
            aLeast = std::min(aLeast, aVec.Dot(Normals(l)));
          // The strict comparison keeps the first trial among equals, and the one on aBest
          // likewise keeps the earliest pair.
          if (aLeast > aPairMax)
          {
            aPairMax  = aLeast;
            aPairBest = aVec;
          }
        }
        if (aPairMax > aBest)
        {
          aBest = aPairMax;
          aD    = aPairBest;
        }
      }
  }

  // Copied because the handle's array may start at an index other than 1.
  TColgp_Array1OfPnt aPoints(1, Pts->Length());
  for (Standard_Integer i = 1; i <= Pts->Length(); ++i)
    aPoints(i) = Pts->Value(Pts->Lower() + i - 1);
  gp_Ax2           anInertia;
  Standard_Boolean isSingular = Standard_False;
  // Only the location and the X direction of these axes are used; the plane normal remains the one
  // found from the normals.
  GeomLib::AxeOfInertia(aPoints, anInertia, isSingular, 1e-7);

  const gp_Dir aNormal(aD);
  // (n x X) x n is the part of X lying in the plane. With n = (0,0,1) and X = (0.6,0,0.8) the
  // first product is (0,0.6,0) and the second (0.6,0,0), which gp_Dir turns into (1,0,0).
  const gp_Vec anX = gp_Vec(aNormal).Crossed(gp_Vec(anInertia.XDirection())).Crossed(gp_Vec(aNormal));
  averagePlane     = new Geom_Plane(gp_Ax3(anInertia.Location(), aNormal, gp_Dir(anX)));
  computeBox(anInertia.Location());
  xDirection = gp_Vec(averagePlane->Position().XDirection());
  yDirection = gp_Vec(averagePlane->Position().YDirection());
}

// Sums the cross products of a triangle fan from the first point, which gives twice the area
// vector of the boundary polygon. The unit square taken counter-clockwise gives 1 + 1 = 2 along Z.
// The boundary points must come first in the array and in order, since their order fixes the sign;
// fewer than three give a null vector.
gp_Vec GeomPlate_BuildAveragePlane::boundaryVector() const
{
  gp_Vec                 aSum;
  const Standard_Integer aLow = points->Lower();
  const gp_Pnt&          aP1  = points->Value(aLow);
  for (Standard_Integer i = 3; i <= nbBoundPoints; ++i)
    aSum += gp_Vec(aP1, points->Value(aLow + i - 2)).Crossed(gp_Vec(aP1, points->Value(aLow + i - 1)));
  return aSum;
}

gp_Vec GeomPlate_BuildAveragePlane::DefPlan(const Standard_Integer NOption)
{
  const Standard_Integer aNb = points->Length();
  gp_XYZ                 aSum(0.0, 0.0, 0.0);
  for (Standard_Integer i = points->Lower(); i <= points->Upper(); ++i)
    aSum += points->Value(i).XYZ();
  centre = gp_Pnt(aSum / aNb);

  if (NOption == 1)
  {
    gp_Ax2           anAxis;
    Standard_Boolean isSingular = Standard_False;
    GeomLib::AxeOfInertia(points->Array1(), anAxis, isSingular, fitTolerance);
    gp_Vec aNormal(anAxis.Direction());
    // The boundary has a say only when it is a proper part of the points.
    if (nbBoundPoints != 0 && nbBoundPoints != aNb)
    {
      const gp_Vec  aBound = boundaryVector();
      Standard_Real anAngle = aNormal.Angle(aBound);
      // The sense of a normal does not matter for this comparison, so the angle is folded to at
      // most 90 degrees. 150 becomes 30 and keeps the inertia axis, while 100 becomes 80, which is
      // above 60, and the boundary vector takes over.
      if (anAngle > M_PI / 2)
        anAngle = M_PI - anAngle;
      if (anAngle > M_PI / 3)
        aNormal = aBound;
    }
    return aNormal;
  }
  if (NOption == 2)
    return boundaryVector();
  return gp_Vec();
}

// Finds the principal axes of the points after projecting them along OZ, as eigenvectors of the
// sum of their outer products about the centre. The centre must be set and OZ must not be null.
void GeomPlate_BuildAveragePlane::BasePlan(const gp_Vec& OZ)
{
  math_Matrix          aM(1, 3, 1, 3, 0.0);
  const Standard_Real  aDD = OZ.Dot(OZ);
  for (Standard_Integer i = points->Lower(); i <= points->Upper(); ++i)
  {
    const gp_Vec aV0(centre, points->Value(i));
    // Dividing by the squared length makes the length of OZ irrelevant: for OZ = (0,0,2) and aV0 =
    // (1,2,3) the factor is 6/4 = 1.5, and (1,2,0) remains.
    const gp_Vec aV = aV0 - OZ * (aV0.Dot(OZ) / aDD);
    const double aC[3] = {aV.X(), aV.Y(), aV.Z()};
    for (Standard_Integer r = 0; r < 3; ++r)
      for (Standard_Integer c = 0; c < 3; ++c)
        aM(r + 1, c + 1) += aC[r] * aC[c];
  }
  const math_Jacobi aJacobi(aM);
  const math_Vector& aValues = aJacobi.Values();
  const Standard_Integer aLow = aValues.Lower();

  // Smallest, middle and largest eigenvalue, the lower index first on ties.
  Standard_Integer anOrder[3] = {aLow, aLow + 1, aLow + 2};
  for (Standard_Integer i = 0; i < 3; ++i)
    for (Standard_Integer j = i + 1; j < 3; ++j)
      if (aValues(anOrder[j]) < aValues(anOrder[i])
          || (aValues(anOrder[j]) == aValues(anOrder[i]) && anOrder[j] < anOrder[i]))
        std::swap(anOrder[i], anOrder[j]);

  math_Vector aVec(1, 3);
  const auto  eigenVector = [&](const Standard_Integer theIndex) {
    aJacobi.Vector(theIndex, aVec);
    return gp_Vec(aVec(1), aVec(2), aVec(3));
  };
  // The projection already makes the eigenvalue along OZ practically zero, so a second small one
  // means that the points spread in one direction at most. The tolerance is compared with a sum of
  // squared distances: points at X = -1 and 1 give 0, 0 and 2, hence a line.
  Standard_Integer aNbNull = 0;
  for (Standard_Integer i = 0; i < 3; ++i)
    if (std::abs(aValues(anOrder[i])) <= fitTolerance)
      ++aNbNull;
  xDirection = eigenVector(anOrder[2]);
  yDirection = aNbNull >= 2 ? gp_Vec() : eigenVector(anOrder[1]);
}

// Starts from the parameters of theStart, so the box contains that point too. Both callers pass
// the plane's own location, which puts (0, 0) inside the box. averagePlane has to exist already.
void GeomPlate_BuildAveragePlane::computeBox(const gp_Pnt& theStart)
{
  const gp_Ax3& aPos = averagePlane->Position();
  ElSLib::PlaneParameters(aPos, theStart, boxUMin, boxVMin);
  boxUMax = boxUMin;
  boxVMax = boxVMin;
  for (Standard_Integer i = points->Lower(); i <= points->Upper(); ++i)
  {
    Standard_Real aU = 0.0, aV = 0.0;
    ElSLib::PlaneParameters(aPos, points->Value(i), aU, aV);
    if (aU < boxUMin)
      boxUMin = aU;
    if (aU > boxUMax)
      boxUMax = aU;
    if (aV < boxVMin)
      boxVMin = aV;
    if (aV > boxVMax)
      boxVMax = aV;
  }
}

// Raises when the result is a line, as Line does when it is a plane, so callers ask IsLine or
// IsPlane first.
Handle(Geom_Plane) GeomPlate_BuildAveragePlane::Plane() const
{
  if (IsLine())
    throw Standard_NoSuchObject(
        "Cannot use the function 'GeomPlate_BuildAveragePlane::Plane()', the Object is a 'Geom_Line'");
  return averagePlane;
}

Handle(Geom_Line) GeomPlate_BuildAveragePlane::Line() const
{
  if (IsPlane())
    throw Standard_NoSuchObject(
        "Cannot use the function 'GeomPlate_BuildAveragePlane::Line()', the Object is a 'Geom_Plane'");
  return averageLine;
}

namespace
{
// Whether the two vectors point the same way within theAngTol.
bool sameWay(const gp_Vec& theA, const gp_Vec& theB, const Standard_Real theAngTol)
{
  return theA.Angle(theB) <= theAngTol;
}
} // namespace

// Adds the new normals one by one while Bset keeps the planes through the origin that have the
// whole set on their non-negative side. The result is false when no such plane is left or when a
// cross product is too short to define one.
Standard_Boolean GeomPlate_BuildAveragePlane::HalfSpace(const TColgp_SequenceOfVec& NewNormals,
                                                        TColgp_SequenceOfVec&       Normals,
                                                        GeomPlate_SequenceOfAij&    Bset,
                                                        const Standard_Real LinTol, const Standard_Real AngTol)
{
  // Full copies, because a refusal at a later normal must also undo the normals accepted earlier
  // in the same call.
  const TColgp_SequenceOfVec    aSavedNormals = Normals;
  const GeomPlate_SequenceOfAij aSavedBset    = Bset;
  const auto                    refuse        = [&]() {
    Normals = aSavedNormals;
    Bset    = aSavedBset;
    return Standard_False;
  };
  const Standard_Real aLinTol2 = LinTol * LinTol;

  Standard_Integer aFirstNew = 1;
  if (Normals.IsEmpty())
  {
    if (NewNormals.Length() == 0)
      return Standard_True;
    // A single normal spans no plane, so Bset is left alone; the loop below builds the first
    // planes when a second normal arrives.
    if (NewNormals.Length() == 1)
    {
      Normals.Append(NewNormals(1));
      return Standard_True;
    }
    gp_Vec aV = NewNormals(1).Crossed(NewNormals(2));
    if (aV.SquareMagnitude() <= aLinTol2)
      return refuse();
    aV.Normalize();
    // Two vectors lie in their common plane, so both of its orientations support the set.
    Bset.Append(GeomPlate_Aij(1, 2, aV));
    Bset.Append(GeomPlate_Aij(2, 1, -aV));
    Normals.Append(NewNormals(1));
    Normals.Append(NewNormals(2));
    aFirstNew = 3;
  }

  for (Standard_Integer aNew = aFirstNew; aNew <= NewNormals.Length(); ++aNew)
  {
    const gp_Vec&          aNn = NewNormals(aNew);
    // The number aNn will have once appended. Records may already carry it, but Normals(n) cannot
    // be read before the Append below.
    const Standard_Integer n   = Normals.Length() + 1;

    GeomPlate_SequenceOfAij aB;
    // Older planes survive only if the new normal is not behind them.
    for (Standard_Integer i = 1; i <= Bset.Length(); ++i)
      if (Bset(i).planeNormal.Dot(aNn) >= -LinTol)
        aB.Append(Bset(i));
    GeomPlate_SequenceOfAij aC;

    for (Standard_Integer j = 1; j < n; ++j)
    {
      const gp_Vec& aNj = Normals(j);
      if (aNj.SquareMagnitude() == 0.0)
        continue;
      gp_Vec aV = aNn.Crossed(aNj);
      // Parallel normals span no plane, so even a repeat of a normal still held refuses the whole
      // call.
      if (aV.SquareMagnitude() <= aLinTol2)
        return refuse();
      aV.Normalize();
      for (const gp_Vec& aS : {aV, -aV})
      {
        Standard_Integer aFound = 0;
        for (Standard_Integer i = 1; i <= aB.Length() && aFound == 0; ++i)
          if (sameWay(aB(i).planeNormal, aS, AngTol))
            aFound = i;
        if (aFound == 0)
        {
          aC.Append(GeomPlate_Aij(n, j, aS));
          continue;
        }
        GeomPlate_Aij& aRec = aB.ChangeValue(aFound);
        // An earlier j has already put the new normal into this record.
        if (aRec.firstIndex == n || aRec.secondIndex == n)
          continue;
        const gp_Vec& aNa = Normals(aRec.firstIndex);
        const gp_Vec& aNb = Normals(aRec.secondIndex);
        const gp_Vec  aQ  = aNa.Crossed(aNn);
        const gp_Vec  aW  = aNb.Crossed(aNn);
        if (aQ.SquareMagnitude() <= aLinTol2 || aW.SquareMagnitude() <= aLinTol2)
          return refuse();
        // The new normal lies in the plane of a and b. Opposite products mean that it falls
        // between them, or between their reverses. With a at 0 and b at 90 degrees, 45 changes
        // nothing, while 225 surrounds the origin and is refused.
        if (aQ.IsOpposite(aW, AngTol))
        {
          if (aQ.IsOpposite(aNa.Crossed(aNb), AngTol))
            return refuse();
        }
        else if (aNn.Angle(aNa) > aNn.Angle(aNb))
          aRec = GeomPlate_Aij(n, aRec.firstIndex, aRec.planeNormal);
        else
          aRec = GeomPlate_Aij(n, aRec.secondIndex, aRec.planeNormal);
      }
    }

    // A candidate must have the older normals on its non-negative side. Adding Z to X and Y keeps
    // the old plane normal +Z and accepts +Y and +X, while -Y and -X fail against Y and X.
    for (Standard_Integer i = 1; i <= aC.Length(); ++i)
    {
      Standard_Boolean isSupporting = Standard_True;
      for (Standard_Integer k = 1; k < n && isSupporting; ++k)
        if (Normals(k).SquareMagnitude() != 0.0 && aC(i).planeNormal.Dot(Normals(k)) < -LinTol)
          isSupporting = Standard_False;
      if (isSupporting)
        aB.Append(aC(i));
    }
    // No supporting plane is left, so the normals do not fit in one half space.
    if (aB.IsEmpty())
      return refuse();
    Bset = aB;
    Normals.Append(aNn);

    // A normal that no supporting plane passes through no longer bounds the set.
    for (Standard_Integer k = 1; k <= Normals.Length(); ++k)
    {
      if (Normals(k).SquareMagnitude() == 0.0)
        continue;
      Standard_Boolean isNamed = Standard_False;
      for (Standard_Integer i = 1; i <= Bset.Length() && !isNamed; ++i)
        isNamed = Bset(i).firstIndex == k || Bset(i).secondIndex == k;
      // Blanked rather than removed, because the indices in Bset count positions in Normals. The
      // loops above skip such null entries.
      if (!isNamed)
        Normals.ChangeValue(k) = gp_Vec();
    }
  }
  return Standard_True;
}
