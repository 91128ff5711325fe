// The plane that fits a cloud of points, with the rectangle bounding the
// points in its coordinates.  The first construction works on the points
// alone (normal from the axis of inertia or from the vector area of the
// leading boundary points; axes from the plane or from the spread of the
// cloud) and gives a line when the cloud spreads along one direction only.
// The second lays the plane through the centre of inertia of the points with
// a normal that sees a set of surface normals as well as possible.
#ifndef GeomPlate_BuildAveragePlane_HeaderFile
#define GeomPlate_BuildAveragePlane_HeaderFile

#include <GeomPlate_SequenceOfAij.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_SequenceOfVec.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class GeomPlate_BuildAveragePlane
{
public:
  DEFINE_STANDARD_ALLOC

  //! Fits a plane (or a line) to Pts.  NOption 1 takes the normal of the
  //! axis of inertia, corrected by the vector area of the first NbBoundPoints
  //! points when the two differ by more than pi/3; NOption 2 takes that
  //! vector area.  POption 1 takes the axes of the plane through the centre
  //! with that normal; any other option takes the directions of largest and
  //! middle spread of the points in the plane, and gives a line when the
  //! points spread along one direction only (within Tol).
  Standard_EXPORT GeomPlate_BuildAveragePlane(const Handle(TColgp_HArray1OfPnt)& Pts,
                                              const Standard_Integer NbBoundPoints, const Standard_Real Tol,
                                              const Standard_Integer POption, const Standard_Integer NOption);

  //! Lays a plane through the centre of inertia of Pts with the normal that
  //! sees all of Normals best (their direction for one, their mean for two).
  Standard_EXPORT GeomPlate_BuildAveragePlane(const TColgp_SequenceOfVec&        Normals,
                                              const Handle(TColgp_HArray1OfPnt)& Pts);

  //! Raises Standard_NoSuchObject when the result is a line.
  Standard_EXPORT Handle(Geom_Plane) Plane() const;
  //! Raises Standard_NoSuchObject when the result is a plane.
  Standard_EXPORT Handle(Geom_Line) Line() const;

  Standard_Boolean IsPlane() const { return xDirection.Crossed(yDirection).SquareMagnitude() != 0.0; }
  Standard_Boolean IsLine() const { return !IsPlane(); }

  //! The box of the points in the plane's coordinates; all 0 for a line.
  void MinMaxBox(Standard_Real& Umin, Standard_Real& Umax, Standard_Real& Vmin, Standard_Real& Vmax) const
  {
    Umin = boxUMin;
    Umax = boxUMax;
    Vmin = boxVMin;
    Vmax = boxVMax;
  }

  //! Adds NewNormals to the unit normals Normals when the whole set still
  //! lies on one side of a plane through the origin (within LinTol and
  //! AngTol), keeping in Bset the planes through pairs of normals that bound
  //! it; a normal that no longer bounds the set is replaced by a null vector.
  //! On false both lists are left as they were.
  Standard_EXPORT static Standard_Boolean HalfSpace(const TColgp_SequenceOfVec& NewNormals,
                                                    TColgp_SequenceOfVec&       Normals,
                                                    GeomPlate_SequenceOfAij& Bset, const Standard_Real LinTol,
                                                    const Standard_Real AngTol);

private:
  gp_Vec DefPlan(const Standard_Integer NOption);
  void   BasePlan(const gp_Vec& OZ);
  gp_Vec boundaryVector() const;
  void   computeBox(const gp_Pnt& theStart);

  Handle(TColgp_HArray1OfPnt) points;
  Standard_Real               boxUMax = 0.0;
  Standard_Real               boxVMax = 0.0;
  Standard_Real               boxVMin = 0.0;
  Standard_Real               boxUMin = 0.0;
  Handle(Geom_Plane)          averagePlane;
  Standard_Real               fitTolerance = 0.0;
  Handle(Geom_Line)           averageLine;
  gp_Vec                      xDirection;
  gp_Vec                      yDirection;
  gp_Pnt                      centre;
  Standard_Integer            nbBoundPoints = 0;
};

#endif
