// Static access to a surface polyhedron.
#ifndef IntCurveSurface_ThePolyhedronToolOfHInter_HeaderFile
#define IntCurveSurface_ThePolyhedronToolOfHInter_HeaderFile

#include <IntCurveSurface_ThePolyhedronOfHInter.hxx>

// Forwards each query to the polyhedron passed in and holds no state, so the references it returns
// point into that polyhedron and last no longer than it does.
class IntCurveSurface_ThePolyhedronToolOfHInter
{
public:
  DEFINE_STANDARD_ALLOC

  typedef IntCurveSurface_ThePolyhedronOfHInter Polyhedron;

  static const Bnd_Box& Bounding(const Polyhedron& thePolyh) { return thePolyh.Bounding(); }
  static const Handle(Bnd_HArray1OfBox)& ComponentsBounding(const Polyhedron& thePolyh)
  {
    return thePolyh.ComponentsBounding();
  }
  static Standard_Real DeflectionOverEstimation(const Polyhedron& thePolyh)
  {
    // The const argument and empty list select the getter, not the overload that stores a new
    // value and enlarges the global box.
    return thePolyh.DeflectionOverEstimation();
  }
  // Triangle numbers run from 1 to this count: a 3 x 3 grid gives 18 triangles on 16 points.
  static Standard_Integer NbTriangles(const Polyhedron& thePolyh) { return thePolyh.NbTriangles(); }
  static void Triangle(const Polyhedron& thePolyh, const Standard_Integer theIndex, Standard_Integer& P1,
                       Standard_Integer& P2, Standard_Integer& P3)
  {
    thePolyh.Triangle(theIndex, P1, P2, P3);
  }
  static const gp_Pnt& Point(const Polyhedron& thePolyh, const Standard_Integer theIndex)
  {
    // The index is not checked; it must lie between 1 and NbPoints().
    return thePolyh.Point(theIndex);
  }
  static Standard_Integer TriConnex(const Polyhedron& thePolyh, const Standard_Integer theTriang,
                                    const Standard_Integer thePivot, const Standard_Integer thePedge,
                                    Standard_Integer& theTriCon, Standard_Integer& theOtherP)
  {
    return thePolyh.TriConnex(theTriang, thePivot, thePedge, theTriCon, theOtherP);
  }
  static Standard_Boolean IsOnBound(const Polyhedron& thePolyh, const Standard_Integer theIndex1,
                                    const Standard_Integer theIndex2)
  {
    // Consecutive numbers are not enough: with 3 intervals in V, points 4 and 5 end one U row and
    // start the next, so the answer is false.
    return thePolyh.IsOnBound(theIndex1, theIndex2);
  }
  static Standard_Real BorderDeflection(const Polyhedron& thePolyh) { return thePolyh.BorderDeflection(); }
  // Prints nothing, since the polyhedron's Dump has an empty body.
  static void          Dump(const Polyhedron& thePolyh) { thePolyh.Dump(); }
};

#endif
