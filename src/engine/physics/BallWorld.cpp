/*
 * Simulates the ball with Box2D behind an interface in the caller's units: lengths are divided by
 * 100 on the way in and multiplied by 100 on the way out. Circles, walls and triggers are fixtures
 * of a single static body at the origin, so their coordinates serve as world coordinates. Step
 * advances the world, and the position, velocity and touched tag read afterwards come from its
 * latest state.
 */
#include "engine/physics/BallWorld.h"

#include <box2d/box2d.h>
#include <map>

namespace engine {

namespace {

constexpr float unitsPerMetre = 100; // the solver is tuned for bodies of about a metre
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

b2Vec2 ToMetres(Vec2 v)
{
    return {v.x / unitsPerMetre, v.y / unitsPerMetre};
}

Vec2 ToUnits(b2Vec2 v)
{
    return Vec2(v.x, v.y) * unitsPerMetre;
}

b2CircleShape Circle(Vec2 center, float radius)
{
    b2CircleShape shape;
    shape.m_p = ToMetres(center);
    shape.m_radius = radius / unitsPerMetre;
    return shape;
}

} // namespace

struct BallWorld::Parts {
    b2World world{b2Vec2_zero};
    b2Body* ground = nullptr;
    b2Body* ball = nullptr;
    std::map<const b2Fixture*, std::string> tags;
};

BallWorld::BallWorld(Vec2 start, float radius, float gravity, float bounciness)
    : parts(std::make_unique<Parts>())
{
    // Gravity is given as a positive downward pull: 1000 units become 10 metres per second squared
    // along negative y.
    parts->world.SetGravity(ToMetres({0, -gravity}));
    b2BodyDef body;
    parts->ground = parts->world.CreateBody(&body);

    body.type = b2_dynamicBody;
    body.position = ToMetres(start);
    body.bullet = true;
    parts->ball = parts->world.CreateBody(&body);
    const b2CircleShape shape = Circle(Vec2(0), radius);
    // Box2D takes the larger restitution of two touching fixtures, so the ball's value decides
    // against the ground's default of zero.
    parts->ball->CreateFixture(&shape, 1)->SetRestitution(bounciness);
}

BallWorld::~BallWorld() = default;

void BallWorld::AddCircle(Vec2 center, float radius)
{
    const b2CircleShape shape = Circle(center, radius);
    parts->ground->CreateFixture(&shape, 0);
}

void BallWorld::AddWall(Vec2 from, Vec2 to)
{
    b2EdgeShape shape;
    shape.SetTwoSided(ToMetres(from), ToMetres(to));
    parts->ground->CreateFixture(&shape, 0);
}

void BallWorld::AddTrigger(std::string tag, Vec2 center, Vec2 size)
{
    const b2Vec2 half = ToMetres(size / 2.f);
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y, ToMetres(center), 0);
    b2Fixture* fixture = parts->ground->CreateFixture(&shape, 0);
    fixture->SetSensor(true);
    parts->tags[fixture] = std::move(tag);
}

void BallWorld::Step(float seconds)
{
    parts->world.Step(seconds, velocityIterations, positionIterations);
}

std::string BallWorld::TouchedTag() const
{
    // A contact is listed as soon as the bounding boxes overlap, hence the check of IsTouching.
    // The trigger may be either fixture of the pair, and with several triggers touched the first
    // in Box2D's list is returned.
    for (const b2ContactEdge* edge = parts->ball->GetContactList(); edge; edge = edge->next)
        for (const b2Fixture* fixture : {edge->contact->GetFixtureA(), edge->contact->GetFixtureB()})
            if (edge->contact->IsTouching() && parts->tags.contains(fixture)) return parts->tags.at(fixture);
    return {};
}

Vec2 BallWorld::Position() const
{
    return ToUnits(parts->ball->GetPosition());
}

float BallWorld::Angle() const
{
    return glm::degrees(parts->ball->GetAngle());
}

Vec2 BallWorld::Velocity() const
{
    return ToUnits(parts->ball->GetLinearVelocity());
}

void BallWorld::SetVelocity(Vec2 velocity)
{
    parts->ball->SetLinearVelocity(ToMetres(velocity));
}

} // namespace engine
