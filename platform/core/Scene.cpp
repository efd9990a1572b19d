#include "platform/core/Scene.h"

#include <algorithm>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// A long stall (a debugger, a suspended laptop) must not turn into a burst of fixed steps.
constexpr int MaxFixedStepsPerFrame = 8;
std::uint64_t g_componentChanges = 0;
} // namespace

// IsActiveAndEnabled read in place: the frame asks it of every listed component.
bool Scene::ActiveAndEnabled(const Component& component)
{
    return component.m_enabled && component.m_object->m_activeInHierarchy;
}

Scene::Scene(Engine& engine, int buildIndex)
    : m_engine(&engine), m_buildIndex(buildIndex), m_updating{{}, &Component::m_hasUpdate, &Component::m_updateListed},
      m_fixedUpdating{{}, &Component::m_hasFixedUpdate, &Component::m_fixedUpdateListed},
      m_preparingDraw{{}, &Component::m_hasBeforeDraw, &Component::m_beforeDrawListed}
{
}

// Members go in reverse order: the sequences first, then the objects, with no callbacks; a scene that
// is unloaded simply ends.
Scene::~Scene()
{
    ++g_componentChanges;
}

std::uint64_t Scene::ComponentChanges()
{
    return g_componentChanges;
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent)
{
    m_objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *m_objects.back();
    // The newest object is the first of its name only where no other has it: an index stays good with
    // it added, so a builder that makes an object and looks up others between makes no index anew.
    ++s_nameChanges;
    if (m_namesIndexed)
        m_byName.try_emplace(object.Name(), &object);
    if (parent)
        object.GetNode().SetParent(&parent->GetNode(), KeepWorldPose::No);
    return object;
}

void Scene::Destroy(SceneObject& object)
{
    if (object.m_destroyed)
        return;
    object.m_destroyed = true;
    m_hasDestroyed = true;
    NamesChanged();
    for (int i = 0; i < object.GetNode().ChildCount(); ++i)
        Destroy(object.GetNode().Child(i).Object());
}

SceneObject* Scene::Find(std::string_view name) const
{
    // A builder that makes an object, looks one up and makes more is best served by a plain search; a
    // scene looked up again and again while its names stand still (a bot, a script) by an index.
    if (!m_namesIndexed && ++m_findsSinceNamesChanged < 2) {
        for (const auto& object : m_objects)
            if (!object->m_destroyed && object->Name() == name)
                return object.get();
        return nullptr;
    }
    if (!m_namesIndexed) {
        m_byName.clear();
        for (const auto& object : m_objects)
            if (!object->m_destroyed)
                m_byName.try_emplace(object->Name(), object.get());
        m_namesIndexed = true;
    }
    const auto found = m_byName.find(name);
    return found != m_byName.end() ? found->second : nullptr;
}

std::vector<SceneObject*> Scene::Objects() const
{
    std::vector<SceneObject*> result;
    result.reserve(m_objects.size());
    for (const auto& object : m_objects)
        result.push_back(object.get());
    return result;
}

void Scene::Register(Component& component)
{
    ++g_componentChanges;
    component.m_order = m_componentsMade++;
    m_components.push_back(&component);
    m_unstarted.push_back(&component);
    m_startsDue = true;
}

void Scene::BeginFrame(double deltaTime, double realDeltaTime)
{
    ++m_frame;
    m_deltaTime = deltaTime;
    m_realDeltaTime = realDeltaTime;
    m_time += deltaTime;
    m_sequences.SetTime(m_time, m_frame);
}

void Scene::StartComponents()
{
    // Most frames neither make a component nor show one that waits for its Start.
    if (!std::exchange(m_startsDue, false)) {
        RemoveDestroyed();
        return;
    }
    // A Start may create components or activate objects; those start in the same stage, so go round
    // until a pass starts nothing.
    bool startedAny = true;
    while (startedAny) {
        startedAny = false;
        for (size_t i = 0; i < m_unstarted.size(); ++i) {
            Component* component = m_unstarted[i];
            if (component->m_started || !ActiveAndEnabled(*component) || component->Object().IsDestroyed())
                continue;
            component->m_started = true;
            component->m_live = true;
            startedAny = true;
            ActivityChanged(*component);
            component->OnEnable();
            component->Start();
        }
    }
    std::erase_if(m_unstarted, [](Component* component) { return component->m_started; });
    RemoveDestroyed();
}

void Scene::DeliverPointerEvents(std::vector<PointerEvent> events)
{
    m_pointerEvents = std::move(events);
    if (m_pointerRouter && !m_pointerEvents.empty())
        m_pointerRouter->Route(*this, m_pointerEvents);
    RemoveDestroyed();
}

void Scene::RunFixedSteps()
{
    m_fixedAccumulator += m_deltaTime;
    int steps = 0;
    while (m_fixedAccumulator + 1e-9 >= FixedStep && steps < MaxFixedStepsPerFrame) {
        m_fixedAccumulator -= FixedStep;
        ++steps;
        CallEach(m_fixedUpdating, &Component::FixedUpdate);
        RemoveDestroyed();
        if (m_physics) {
            for (const ContactBegin& touch : m_physics->Step()) {
                DeliverContact(*touch.first, Contact{touch.second, touch.point, touch.impulse});
                DeliverContact(*touch.second, Contact{touch.first, touch.point, touch.impulse});
            }
            RemoveDestroyed();
        }
    }
    if (steps == MaxFixedStepsPerFrame)
        m_fixedAccumulator = 0.0;
}

PhysicsWorld& Scene::Physics()
{
    if (!m_physics)
        m_physics = std::make_unique<PhysicsWorld>();
    return *m_physics;
}

void Scene::DeliverContact(SceneObject& object, const Contact& contact)
{
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i]->m_started && components[i]->IsActiveAndEnabled())
            components[i]->OnContactBegin(contact);
}

void Scene::UpdateComponents()
{
    CallEach(m_updating, &Component::Update);
    RemoveDestroyed();
}

void Scene::CallEach(CallList& list, void (Component::*hook)())
{
    Relist();
    // A callback may show, hide, start or destroy others. Those after it in creation order get their call
    // in this pass only if they have it now; those before it wait for the next pass, as do those made
    // during the pass, which wait for their Start.
    bool emptyOnes = false;
    for (size_t i = 0; i < list.live.size();) {
        Component& component = *list.live[i++];
        if (!ActiveAndEnabled(component))
            continue;
        const std::uint64_t order = component.m_order;
        (component.*hook)();
        emptyOnes = emptyOnes || !(component.*list.has);
        if (!m_activityChanged.empty()) {
            Relist();
            i = static_cast<size_t>(std::upper_bound(list.live.begin(), list.live.end(), order,
                                        [](std::uint64_t value, const Component* c) { return value < c->m_order; })
                - list.live.begin());
        }
    }
    // A component without the callback is left out once it has shown that it has none.
    if (emptyOnes)
        std::erase_if(list.live, [&list](Component* component) {
            if (component->*list.has)
                return false;
            component->*list.listed = false;
            return true;
        });
}

void Scene::Relist()
{
    // Taken out first: a callback of the lists' own changes could add more.
    const std::vector<Component*> changed = std::exchange(m_activityChanged, {});
    for (Component* component : changed) {
        Relist(m_updating, *component);
        Relist(m_fixedUpdating, *component);
        Relist(m_preparingDraw, *component);
    }
}

void Scene::Relist(CallList& list, Component& component)
{
    const bool wanted = component.*list.has && component.m_started && ActiveAndEnabled(component);
    if (wanted == component.*list.listed)
        return;
    component.*list.listed = wanted;
    const auto at = std::lower_bound(list.live.begin(), list.live.end(), component.m_order,
        [](const Component* c, std::uint64_t value) { return c->m_order < value; });
    if (wanted)
        list.live.insert(at, &component);
    else
        list.live.erase(at);
}

void Scene::ResumeSequences()
{
    m_sequences.ResumeReady();
    RemoveDestroyed();
}

void Scene::PrepareDrawing()
{
    CallEach(m_preparingDraw, &Component::BeforeDraw);
    RemoveDestroyed();
}

void Scene::SendFocus(bool focused)
{
    const size_t count = m_components.size();
    for (size_t i = 0; i < count; ++i)
        if (m_components[i]->IsActiveAndEnabled())
            m_components[i]->OnApplicationFocus(focused);
    RemoveDestroyed();
}

void Scene::RemoveDestroyed()
{
    // Most stages of most frames destroy nothing.
    if (!m_hasDestroyed)
        return;
    // OnDestroy may destroy more objects; go round until nothing new was marked.
    while (m_hasDestroyed) {
        m_hasDestroyed = false;
        for (size_t i = 0; i < m_objects.size(); ++i) {
            SceneObject& object = *m_objects[i];
            if (!object.m_destroyed || object.m_destroyHandled)
                continue;
            object.m_destroyHandled = true;
            for (const auto& component : object.m_components) {
                m_sequences.StopAll(*component);
                if (component->m_live) {
                    component->m_live = false;
                    component->OnDisable();
                }
                component->OnDestroy();
            }
        }
    }
    // Detach the roots of destroyed subtrees from parents that stay.
    for (const auto& object : m_objects) {
        Node* parent = object->GetNode().Parent();
        if (object->m_destroyed && parent && !parent->Object().m_destroyed)
            object->GetNode().SetParent(nullptr, KeepWorldPose::No);
    }
    ++g_componentChanges;
    auto isGone = [](Component* component) { return component->Object().IsDestroyed(); };
    std::erase_if(m_components, isGone);
    std::erase_if(m_updating.live, isGone);
    std::erase_if(m_fixedUpdating.live, isGone);
    std::erase_if(m_preparingDraw.live, isGone);
    std::erase_if(m_activityChanged, isGone);
    std::erase_if(m_unstarted, isGone);
    std::erase_if(m_objects, [](const std::unique_ptr<SceneObject>& object) { return object->m_destroyed; });
}
} // namespace platform
