// Network subfigure definition (type 320): a named group of entities with
// a nesting depth, a type flag, a primary reference designator (and its
// optional display template) and a list of connect points.  The lists are
// indexed from 1 and absent when empty; a connect point may be null.
#ifndef IGESDraw_NetworkSubfigureDef_HeaderFile
#define IGESDraw_NetworkSubfigureDef_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESDraw_HArray1OfConnectPoint.hxx>
#include <IGESGraph_TextDisplayTemplate.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_NetworkSubfigureDef, IGESData_IGESEntity)

class IGESDraw_NetworkSubfigureDef : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDraw_NetworkSubfigureDef();

  // Stores the values (lists and references shared) and sets type 320,
  // form 0.  Each list that is given must be indexed from 1; otherwise
  // Standard_DimensionMismatch, the entity unchanged.
  Standard_EXPORT void Init(const Standard_Integer                       theDepth,
                            const Handle(TCollection_HAsciiString)&      theName,
                            const Handle(IGESData_HArray1OfIGESEntity)&  theEntities,
                            const Standard_Integer                       theTypeFlag,
                            const Handle(TCollection_HAsciiString)&      theDesignator,
                            const Handle(IGESGraph_TextDisplayTemplate)& theTemplate,
                            const Handle(IGESDraw_HArray1OfConnectPoint)& thePointEntities);

  Standard_Integer                      Depth() const noexcept { return myDepth; }
  Handle(TCollection_HAsciiString)      Name() const { return myName; }
  // 0 without a list.
  Standard_EXPORT Standard_Integer      NbEntities() const;
  // Entity theIndex, 1..NbEntities() (else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESData_IGESEntity) Entity(const Standard_Integer theIndex) const;
  Standard_Integer                      TypeFlag() const noexcept { return myTypeFlag; }
  Handle(TCollection_HAsciiString)      Designator() const { return myDesignator; }
  Standard_Boolean                      HasDesignatorTemplate() const { return !myTemplate.IsNull(); }
  Handle(IGESGraph_TextDisplayTemplate) DesignatorTemplate() const { return myTemplate; }
  // 0 without a list.
  Standard_EXPORT Standard_Integer      NbPointEntities() const;
  // False without a list, else whether point entity theIndex is not null.
  Standard_EXPORT Standard_Boolean              HasPointEntity(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESDraw_ConnectPoint) PointEntity(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDraw_NetworkSubfigureDef)

private:
  friend class IGESDraw_ToolNetworkSubfigureDef;

  Standard_Integer                       myDepth;
  Handle(TCollection_HAsciiString)       myName;
  Handle(IGESData_HArray1OfIGESEntity)   myEntities;
  Standard_Integer                       myTypeFlag;
  Handle(TCollection_HAsciiString)       myDesignator;
  Handle(IGESGraph_TextDisplayTemplate)  myTemplate;
  Handle(IGESDraw_HArray1OfConnectPoint) myPointEntities;
};

#endif
