// A case of the package whose entity class is still to come: its entity
// holds no parameter, and its Tool reads, writes and checks nothing.
#ifndef IGESGeom_ToolPending_HeaderFile
#define IGESGeom_ToolPending_HeaderFile

#include <IGESData_ToolHelpers.hxx>

// Adds nothing to IGESData_IGESEntity but a type of its own, so that these entities can be told
// apart through DynamicType.
class IGESGeom_PendingEntity : public IGESData_IGESEntity
{
public:
  static const Handle(Standard_Type)& get_type_descriptor()
  {
    // Built at the first call and kept for the rest of the run, so each call returns the same
    // descriptor; its parent is the descriptor of IGESData_IGESEntity.
    static const Handle(Standard_Type) THE_TYPE(
        new Standard_Type("IGESGeom_PendingEntity", sizeof(IGESGeom_PendingEntity), IGESData_IGESEntity_Type_()));
    return THE_TYPE;
  }
  const Handle(Standard_Type)& DynamicType() const override { return get_type_descriptor(); }
};

class IGESGeom_ToolPending
{
public:
  // E is deduced from the argument, so the empty bodies of this class accept whatever handle type
  // the caller passes.
  template <class E> void ReadOwnParams(const E&, const Handle(IGESData_IGESReaderData)&, IGESData_ParamReader&) const
  {}
  template <class E> void                WriteOwnParams(const E&, IGESData_IGESWriter&) const {}
  template <class E> void                OwnShared(const E&, Interface_EntityIterator&) const {}
  template <class E> IGESData_DirChecker DirChecker(const E&) const { return IGESData_DirChecker(); }
  template <class E> void OwnCheck(const E&, const Interface_ShareTool&, Handle(Interface_Check)&) const {}
  // Both arguments must have the same static type, or E cannot be deduced.
  template <class E> void OwnCopy(const E&, const E&, Interface_CopyTool&) const {}
  template <class E>
  void OwnDump(const E&, const IGESData_IGESDumper&, const Handle(Message_Messenger)&, const Standard_Integer) const
  {}
};

typedef IGESData_ToolCase<IGESGeom_PendingEntity, IGESGeom_ToolPending> IGESGeom_PendingCase;

#endif
