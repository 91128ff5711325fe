// Intersection of two parametric surfaces through triangle meshes of both.
//
// Both surfaces are meshed (at given sample counts, 10 x 10 by default, or
// at given parameter values), the meshes are refined where they are near
// each other, and the couples of meeting triangles are chained into
// section lines (polylines of start points with their parameters on both
// surfaces) and tangent zones (single points found at mesh vertices).
//
// When the meshes give no couple, they are built again over domains
// widened by a hundredth of their range at each open end (Bezier and
// B-spline patches).  When they give 10 couples or fewer, four more meshes
// are tried with the points of each surface pushed off it along its
// normal, forward or backward; when all four are accepted, their couples
// are chained instead, each pair of regular grid triangles once.
//
// All the work is done by the constructors; lines, points of a line and
// zones are numbered from 1.
#ifndef IntPolyh_Intersection_HeaderFile
#define IntPolyh_Intersection_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <IntPolyh_ArrayOfCouples.hxx>
#include <IntPolyh_ArrayOfSectionLines.hxx>
#include <IntPolyh_ArrayOfStartPoints.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <memory>

class IntPolyh_MaillageAffinage;

class IntPolyh_Intersection
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntPolyh_Intersection(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_HSurface)& S2);

  Standard_EXPORT IntPolyh_Intersection(const Handle(Adaptor3d_HSurface)& S1, const Standard_Integer NbSU1,
                                        const Standard_Integer NbSV1, const Handle(Adaptor3d_HSurface)& S2,
                                        const Standard_Integer NbSU2, const Standard_Integer NbSV2);

  // The parameter arrays are read from index 1 (they raise otherwise).  A
  // mesh of more than 200 couples is kept only when fewer couples than the
  // triangles of each mesh have nearly parallel normals (cosine beyond
  // 0.996 in absolute value); otherwise nothing is found and the
  // intersection is not done.
  Standard_EXPORT IntPolyh_Intersection(const Handle(Adaptor3d_HSurface)& S1, const TColStd_Array1OfReal& Upars1,
                                        const TColStd_Array1OfReal& Vpars1, const Handle(Adaptor3d_HSurface)& S2,
                                        const TColStd_Array1OfReal& Upars2, const TColStd_Array1OfReal& Vpars2);

  // The computation the constructors run.  Running it again appends its
  // lines and zones to those found before.
  Standard_EXPORT void Perform();
  Standard_EXPORT void Perform(const TColStd_Array1OfReal& Upars1, const TColStd_Array1OfReal& Vpars1,
                               const TColStd_Array1OfReal& Upars2, const TColStd_Array1OfReal& Vpars2);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  Standard_Integer NbSectionLines() const noexcept { return myNbSectionLines; }
  Standard_EXPORT Standard_Integer NbPointsInLine(const Standard_Integer IndexLine) const;

  // Point IndexPoint of line IndexLine; the incidence is the cosine of the
  // angle between the normals of the triangles it was found on (-2.0 when
  // unknown).
  Standard_EXPORT void GetLinePoint(const Standard_Integer IndexLine, const Standard_Integer IndexPoint,
                                    Standard_Real& x, Standard_Real& y, Standard_Real& z, Standard_Real& u1,
                                    Standard_Real& v1, Standard_Real& u2, Standard_Real& v2,
                                    Standard_Real& incidence) const;

  Standard_Integer NbTangentZones() const noexcept { return myNbTangentZones; }
  // A zone is one point: answers 1.
  Standard_Integer NbPointsInTangentZone(const Standard_Integer) const noexcept { return 1; }
  // The point of zone IndexLine, whatever the point index.
  Standard_EXPORT void GetTangentZonePoint(const Standard_Integer IndexLine, const Standard_Integer IndexPoint,
                                           Standard_Real& x, Standard_Real& y, Standard_Real& z, Standard_Real& u1,
                                           Standard_Real& v1, Standard_Real& u2, Standard_Real& v2) const;

private:
  friend struct IntPolyh_IntersectionTester;

  typedef std::unique_ptr<IntPolyh_MaillageAffinage> Mesher;

  // The parameter values of both surfaces, for the meshings on arrays.
  struct Parameters
  {
    const TColStd_Array1OfReal& U1;
    const TColStd_Array1OfReal& V1;
    const TColStd_Array1OfReal& U2;
    const TColStd_Array1OfReal& V2;
  };

  void perform(const Parameters* thePars);

  // The standard meshing (on the sample counts, or on thePars when given)
  // and the number of its couples (0 when not accepted).
  Standard_Boolean PerformStd(const Parameters* thePars, Mesher& theMesher, Standard_Integer& theNbCouples);

  // The four shifted meshings, built while each is accepted, with the sum
  // of their couples; the couples found by several are merged.
  Standard_Boolean PerformAdv(const Parameters* thePars, Mesher& theFF, Mesher& theFR, Mesher& theRF,
                              Mesher& theRR, Standard_Integer& theNbCouples);

  // Builds a mesher, meshes both surfaces (pushed off along their normals,
  // forward when isFwd1 / isFwd2, when isShifted), refines them and finds
  // their couples; a standard meshing that finds none is built again over
  // widened domains.  Answers whether the result is accepted.
  Standard_Boolean PerformMaillage(const Parameters* thePars, const Standard_Boolean isShifted,
                                   const Standard_Boolean isFwd1, const Standard_Boolean isFwd2,
                                   Mesher& theMesher);

  // Flags as analysed, in the four arrays ordered by decreasing number of
  // couples, every couple of an array whose two triangles already make a
  // couple of an earlier array.  Only regular grid triangles (indices below
  // theNbRegular1 on surface 1, theNbRegular2 on surface 2) are matched:
  // triangles made by refinement have their own numbering in each mesh.
  static void MergeCouples(IntPolyh_ArrayOfCouples& A, IntPolyh_ArrayOfCouples& B, IntPolyh_ArrayOfCouples& C,
                           IntPolyh_ArrayOfCouples& D, const Standard_Integer theNbRegular1,
                           const Standard_Integer theNbRegular2);

  Standard_Boolean             myIsDone;
  Standard_Integer             myNbSectionLines;
  Standard_Integer             myNbTangentZones;
  IntPolyh_ArrayOfSectionLines mySectionLines;
  IntPolyh_ArrayOfStartPoints  myTangentZones;
  Standard_Integer             myNbSU1;
  Standard_Integer             myNbSV1;
  Standard_Integer             myNbSU2;
  Standard_Integer             myNbSV2;
  Handle(Adaptor3d_HSurface)   mySurf1;
  Handle(Adaptor3d_HSurface)   mySurf2;
  // Regular triangles of each mesh of the last meshing (before refinement).
  Standard_Integer             myNbRegular1;
  Standard_Integer             myNbRegular2;
};

#endif
