// The loops of a face in the parameter plane of its surface, developed:
// each edge moved by the whole periods of a closed surface that bring it
// onto the end of the edge before it (a joint closes straight when its
// step, less whole periods, is within a thousandth of the diagonal of the
// loop's box, or maps onto a point, a pole), the whole periods each loop
// turns round the surface, and whether one is open in the parameter plane
// (a joint no straight chord closes, an edge without a parameter curve).
#ifndef BRepGProp_Loops_HeaderFile
#define BRepGProp_Loops_HeaderFile

#include <BRepGProp_Domain.hxx>
#include <BRepGProp_EdgeUse.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Face.hxx>

#include <vector>

class BRepGProp_Loops
{
public:
  DEFINE_STANDARD_ALLOC

  // Reads the wires of theF (used forward), whose surface is placed at
  // theLoc (thePlane where it is a plane: an edge without a parameter
  // curve read from its 3D curve), thePer its periods (0: none).  An edge
  // with no curve to read leaves its loop open (isOpen).
  Standard_EXPORT void Read(const TopoDS_Face& theF, const TopLoc_Location& theLoc, const Geom_Plane* thePlane,
                            const double thePer[2], bool& isOpen);

  // The turns of the loops round theS, and the joints they leave open
  // (isOpen); isRound[0] (u), [1] (v) where a loop goes round.
  Standard_EXPORT void Turns(const Geom_Surface& theS, const double thePer[2], bool& isOpen, bool isRound[2]);

  // Whether the face is one loop that runs once counterclockwise round
  // the rectangle [theU0, theU1] x [theV0, theV1] of its ends, every edge
  // and joint along a side of it (an untrimmed patch, poles included).
  Standard_EXPORT bool IsRectangle(double& theU0, double& theU1, double& theV0, double& theV1) const;

  // The box of the loops from their ends and three points inside each
  // edge (a loop of two arcs has its ends on a line).
  Standard_EXPORT void Box(double& theU0, double& theU1, double& theV0, double& theV1) const;

  // Keeps the polynomials of the spans of the B-spline pieces the
  // adaptive rule walks along; none of those whose integrands the Gauss
  // rule takes exactly (polynomial pieces, where isConstant: the element
  // is).
  Standard_EXPORT void KeepWalks(const bool isConstant);

  // The polygons of the loops (32 points an edge), for the nesting test.
  Standard_EXPORT void MakePolygons();

  bool                                       IsEmpty() const noexcept { return myPieces.empty(); }
  std::size_t                                NbLoops() const noexcept { return myEnds.size(); }
  // The pieces of loop theL: [First(theL), Last(theL)).
  std::size_t                                First(const std::size_t theL) const { return theL == 0 ? 0 : myEnds[theL - 1]; }
  std::size_t                                Last(const std::size_t theL) const { return myEnds[theL]; }
  const std::vector<BRepGProp_EdgeUse>&        Pieces() const noexcept { return myPieces; }
  std::vector<BRepGProp_Domain::Loop>&       Loops() noexcept { return myLoops; }
  const std::vector<BRepGProp_Domain::Loop>& Loops() const noexcept { return myLoops; }

private:
  // A thousandth of the diagonal of the box of the ends of the pieces
  // from theFrom to theTo (excluded): the step a joint of their loop
  // closes straight within.
  double jointGap(const std::size_t theFrom, const std::size_t theTo) const;

  std::vector<BRepGProp_EdgeUse>        myPieces;
  std::vector<std::size_t>            myEnds; // one past the last piece of each loop
  std::vector<BRepGProp_Domain::Loop> myLoops;
  std::vector<std::vector<gp_Pnt2d>>  myPolygons;
  std::vector<Geom2dAdaptor_Curve>    myWalks; // of the pieces' curves
};

#endif
