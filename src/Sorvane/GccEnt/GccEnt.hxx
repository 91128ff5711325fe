// Builders of qualified arguments.  There is no enclosing line.
#ifndef GccEnt_HeaderFile
#define GccEnt_HeaderFile

#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>

// Holds no state: the functions are static, and the type of the argument selects the overload and
// so the type of pair returned.
class GccEnt
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static GccEnt_QualifiedLin  Unqualified(const gp_Lin2d& Obj);
  Standard_EXPORT static GccEnt_QualifiedCirc Unqualified(const gp_Circ2d& Obj);
  Standard_EXPORT static GccEnt_QualifiedCirc Enclosing(const gp_Circ2d& Obj);
  // The side is taken relative to the line's direction, so reversing the line swaps the meaning of
  // Enclosed and Outside.
  Standard_EXPORT static GccEnt_QualifiedLin  Enclosed(const gp_Lin2d& Obj);
  Standard_EXPORT static GccEnt_QualifiedCirc Enclosed(const gp_Circ2d& Obj);
  Standard_EXPORT static GccEnt_QualifiedLin  Outside(const gp_Lin2d& Obj);
  Standard_EXPORT static GccEnt_QualifiedCirc Outside(const gp_Circ2d& Obj);
};

#endif
