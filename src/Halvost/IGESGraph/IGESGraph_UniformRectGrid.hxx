// Uniform rectangular grid property (type 406, form 22): a finite or
// infinite grid of points or lines, given by a grid point, a spacing and,
// for a finite grid, the numbers of points or lines in X and Y, after a
// count of property values (9 in a correct entity).
//
// The three flags are stored as read: the grid is finite when its flag is
// 1, made of lines when its flag is 1 and weighted when its flag is 0.
#ifndef IGESGraph_UniformRectGrid_HeaderFile
#define IGESGraph_UniformRectGrid_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>
#include <gp_XY.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_UniformRectGrid, IGESData_IGESEntity)

class IGESGraph_UniformRectGrid : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGraph_UniformRectGrid();

  // Sets type 406, form 22.
  Standard_EXPORT void Init(const Standard_Integer theNbProps,
                            const Standard_Integer theFinite,
                            const Standard_Integer theLine,
                            const Standard_Integer theWeighted,
                            const gp_XY&           thePoint,
                            const gp_XY&           theSpacing,
                            const Standard_Integer theNbPointsX,
                            const Standard_Integer theNbPointsY);

  Standard_Integer NbPropertyValues() const noexcept { return myNbProps; }
  Standard_Boolean IsFinite() const noexcept { return myFinite == 1; }
  Standard_Boolean IsLine() const noexcept { return myLine == 1; }
  Standard_Boolean IsWeighted() const noexcept { return myWeighted == 0; }
  // The flags as stored.
  Standard_Integer FiniteFlag() const noexcept { return myFinite; }
  Standard_Integer LineFlag() const noexcept { return myLine; }
  Standard_Integer WeightedFlag() const noexcept { return myWeighted; }
  gp_Pnt2d         GridPoint() const { return gp_Pnt2d(myPoint); }
  gp_Vec2d         GridSpacing() const { return gp_Vec2d(mySpacing); }
  Standard_Integer NbPointsX() const noexcept { return myNbPointsX; }
  Standard_Integer NbPointsY() const noexcept { return myNbPointsY; }

  DEFINE_STANDARD_RTTI(IGESGraph_UniformRectGrid)

private:
  Standard_Integer myNbProps;
  Standard_Integer myFinite;
  Standard_Integer myLine;
  Standard_Integer myWeighted;
  gp_XY            myPoint;
  gp_XY            mySpacing;
  Standard_Integer myNbPointsX;
  Standard_Integer myNbPointsY;
};

#endif
