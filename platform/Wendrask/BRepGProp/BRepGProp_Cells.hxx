// The area over a rectangle of the parameters (a face of one loop round
// it), cell by cell.  The knot spans of the surface over the rectangle are
// the first cells; each is integrated by the Gauss rules of 3 and 4 points
// along each parameter.
//
// The error of a cell is estimated, not bounded: twice the differences of
// the rules of 3 and 4 points along u (at 4 along v) and along v (at 3
// along u) stand for the error of the rule of 4 x 4 points.  That is an
// estimate from two rules: it holds where the errors of the rules fall by
// a third at least from 3 points to 4, as they do (by far more) where the
// element is smooth, and nothing guarantees it elsewhere.  While the
// estimates of all cells add up to more than the error allowed, the cell
// of the largest is cut in two along the parameter that makes the
// difference (in four where both do), and its parts judged likewise.
//
// Between the knot lines the element is the square root of a polynomial: a
// cell costs 37 values (and its corners and the middles of its sides,
// where a fold may lie), and only cells where it varies fast are cut,
// across that variation (a side that nearly collapses cuts strips along
// it).  Where the surface folds over (its normal turns over between the
// middle of a cell and a corner or the middle of a side), the element has
// a crease that the nodes need not see: such a cell is cut across the fold
// down to where they do.
//
// A rectangle whose cells are cut as far as they may be (those cells
// added as they are) with the estimates still adding up to more than is
// allowed is short of its tolerance (isShort).
#ifndef BRepGProp_Cells_HeaderFile
#define BRepGProp_Cells_HeaderFile

#include <Geom_Surface.hxx>

#include <vector>

class BRepGProp_Element;

class BRepGProp_Cells
{
public:
  DEFINE_STANDARD_ALLOC

  // The nodes and weights of the two rules on [-1, 1], those of 3 first
  // (the middle first of all).
  static constexpr int    NbNodes     = 7;
  static constexpr double X[NbNodes] = {0.0, -0.774596669241483377, 0.774596669241483377, -0.861136311594052575,
                                        -0.339981043584856265, 0.339981043584856265, 0.861136311594052575};
  static constexpr double W[NbNodes] = {0.888888888888888889, 0.555555555555555556, 0.555555555555555556,
                                        0.347854845137453857, 0.652145154862546143, 0.652145154862546143,
                                        0.347854845137453857};
  // A side of a cell also keeps its ends, after the nodes, where the
  // cell's corners are read.
  static constexpr int SideNodes = NbNodes + 2;
  // The rule (0: of 3 points, 1: of 4) a node belongs to.
  static constexpr int RuleOf(const int theNode) { return theNode < 3 ? 0 : 1; }

  // The sums of the rules over a cell: Q[a][b] by the rule a along u and b
  // along v (0: 3 points, 1: 4 points); Q[1][0] is not needed.
  struct Sums
  {
    double Q[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    // The normal turns over between the cell's middle and a corner or the
    // middle of a side, and at none of the nodes: the surface folds there,
    // its element creased where the rules do not see it.  The parameters to
    // cut the cell along for it: 1 u, 2 v, 3 both; 0 none.
    int Fold = 0;
    // A normal turned over from the middle's (a fold seen or not); whether
    // the corners and the middles of the sides are read (for the first
    // cells and the parts of cells where a normal turned).
    bool Turned  = false;
    bool Corners = true;
  };

  // The area over [theU0, theU1] x [theV0, theV1] of theS, whose element
  // theElement has no closed form: from the poles on a B-spline surface,
  // by the element's values otherwise.  False where a value is not finite
  // or the parts would cost more than the budget: the element is then no
  // smooth function between the knot lines.
  Standard_EXPORT bool Rectangle(const Handle(Geom_Surface)& theS, const BRepGProp_Element& theElement,
                                 const double theU0, const double theU1, const double theV0, const double theV1,
                                 double& theArea, bool& isShort);

  // A cell of a rectangle (see above): its range, its depth of cuts, the
  // sum of the rule of 4 x 4 points and the estimate of its error (from
  // two rules, no bound), the parameters to cut it along, and whether its
  // parts read their corners.
  struct Cell
  {
    double U0, U1, V0, V1;
    int    Depth;
    double Fine, Error;
    bool   CutU, CutV;
    bool   IsFold;  // cut for a fold the nodes do not see, whatever its error
    bool   Corners; // its parts read their corners
  };

private:
  std::vector<double> myCuts[2];  // the knot lines in u and v
  std::vector<double> mySides[2]; // of the first cells
  std::vector<Cell>   myQueue;    // the cells being cut
};

#endif
