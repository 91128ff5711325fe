// The locations of the entities of an IGES model: for every entity its
// parent (the entity that references it through its own parameters, or the
// parent of a single-parent associativity that lists it as a child), and
// from them the effective location, the entity's own transformation
// composed with those of its parents outwards.
//
// An entity with more than one parent (several referencing entities, or a
// parent of each kind) is ambiguous: HasParent, Parent and
// HasParentByAssociativity raise Standard_DomainError for it.  The same
// parent met twice counts once.  Transformation entities and associativities
// of type 402 that are not single parents give no parent to what they
// reference.  A cycle of parents (a faulty file) stops the composition of
// EffectiveLocation where it closes.
//
// ConvertLocation turns a general transformation into a gp_Trsf when its
// 3 x 3 part is a rotation or a mirror times a uniform scale, within a
// relative precision.
#ifndef IGESData_ToolLocation_HeaderFile
#define IGESData_ToolLocation_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <IGESData_Protocol.hxx>
#include <Interface_GeneralLib.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

DEFINE_STANDARD_HANDLE(IGESData_ToolLocation, MMgt_TShared)

class IGESData_ToolLocation : public MMgt_TShared
{
public:
  // A tool for theModel, its parents recorded (Load).
  Standard_EXPORT IGESData_ToolLocation(const Handle(IGESData_IGESModel)& theModel,
                                        const Handle(IGESData_Protocol)&  theProtocol);

  // Records the parents of all entities (added to those recorded before).
  Standard_EXPORT void Load();
  Standard_EXPORT void SetPrecision(const Standard_Real thePrec);
  Standard_EXPORT void SetReference(const Handle(IGESData_IGESEntity)& theParent,
                                    const Handle(IGESData_IGESEntity)& theChild);
  Standard_EXPORT void SetParentAssoc(const Handle(IGESData_IGESEntity)& theParent,
                                      const Handle(IGESData_IGESEntity)& theChild);
  Standard_EXPORT void ResetDependences(const Handle(IGESData_IGESEntity)& theChild);
  // theEnt becomes the parent by reference of every entity its own
  // parameters reference.
  Standard_EXPORT void SetOwnAsDependent(const Handle(IGESData_IGESEntity)& theEnt);

  Standard_EXPORT Standard_Boolean IsTransf(const Handle(IGESData_IGESEntity)& theEnt) const;
  Standard_EXPORT Standard_Boolean IsAssociativity(const Handle(IGESData_IGESEntity)& theEnt) const;
  Standard_EXPORT Standard_Boolean HasTransf(const Handle(IGESData_IGESEntity)& theEnt) const;
  Standard_EXPORT gp_GTrsf         ExplicitLocation(const Handle(IGESData_IGESEntity)& theEnt) const;
  Standard_EXPORT Standard_Boolean IsAmbiguous(const Handle(IGESData_IGESEntity)& theEnt) const;
  Standard_EXPORT Standard_Boolean HasParent(const Handle(IGESData_IGESEntity)& theEnt) const;
  Standard_EXPORT Handle(IGESData_IGESEntity) Parent(const Handle(IGESData_IGESEntity)& theEnt) const;
  Standard_EXPORT Standard_Boolean HasParentByAssociativity(const Handle(IGESData_IGESEntity)& theEnt) const;
  // The identity without parent, else the parent's EffectiveLocation.
  Standard_EXPORT gp_GTrsf ParentLocation(const Handle(IGESData_IGESEntity)& theEnt) const;
  // ParentLocation * the entity's own Location.
  Standard_EXPORT gp_GTrsf EffectiveLocation(const Handle(IGESData_IGESEntity)& theEnt) const;

  // ConvertLocation with the tool's precision and unit 1.
  Standard_EXPORT Standard_Boolean AnalyseLocation(const gp_GTrsf& theLoc, gp_Trsf& theResult) const;
  // True, with theResult, when the 3 x 3 part of theLoc is a rotation or a
  // mirror times a uniform scale within thePrec; theUnit scales the
  // translation.  False leaves theResult at the identity.
  Standard_EXPORT static Standard_Boolean ConvertLocation(const Standard_Real thePrec,
                                                          const gp_GTrsf&     theLoc,
                                                          gp_Trsf&            theResult,
                                                          const Standard_Real theUnit = 1.0);

  // The chains that an entity's own location follows, each of which a
  // faulty file may close into a cycle; each walk stops at the first entity
  // met again and gives it (null when the chain ends).
  //
  // The chain of transformations of theEnt (its matrix, the matrix of that
  // one, ...) composed outwards into theLoc, which starts at the identity;
  // theEnt itself met again closes the chain too.
  Standard_EXPORT static Handle(IGESData_IGESEntity) TransfChain(const IGESData_IGESEntity& theEnt,
                                                                 gp_GTrsf&                  theLoc);
  // The locations of the chain of single parents of theEnt, outwards,
  // premultiplied into theLoc.
  Standard_EXPORT static Handle(IGESData_IGESEntity) ParentChain(const IGESData_IGESEntity& theEnt,
                                                                 gp_GTrsf&                  theLoc);

  DEFINE_STANDARD_RTTI(IGESData_ToolLocation)

private:
  void setParent(TColStd_Array1OfInteger&           theArray,
                 const Handle(IGESData_IGESEntity)& theParent,
                 const Handle(IGESData_IGESEntity)& theChild);
  // The checked number of theEnt in the model (0 when absent); raises for
  // an ambiguous entity with theWhat.
  Standard_Integer checkedNumber(const Handle(IGESData_IGESEntity)& theEnt, const Standard_CString theWhat) const;

  Handle(IGESData_IGESModel) myModel;
  Standard_Real              myPrec;
  Interface_GeneralLib       myLib;
  TColStd_Array1OfInteger    myRefs;
  TColStd_Array1OfInteger    myAssocs;
};

#endif
